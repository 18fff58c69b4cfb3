// The option parser over the C library's getopt_long, which is the GNU conventions themselves;
// only its messages are replaced, so that every mistake reads as one line of this tool's own.
#include "cli/option_parser.h"

#include <getopt.h>

#include <optional>

#include "app/texts.h"

namespace scornsmith::cli {

namespace {

// getopt_long's codes for the options every subcommand has, and the first code of an option
// that has no short name (its place in the table added).
constexpr int kHelpCode = 0x1000;
constexpr int kVersionCode = 0x1001;
constexpr int kLongOnlyCode = 0x2000;
// What getopt_long returns for an operand when the option letters start with '-'.
constexpr int kOperandCode = 1;

// The table entries whose long name name abbreviates; an exact name is the one match.
std::vector<std::string_view> Matches(std::string_view name, std::span<const OptionEntry> table) {
  std::vector<std::string_view> found;
  for (const std::string_view fixed : {std::string_view("help"), std::string_view("version")}) {
    if (fixed == name) return {fixed};
    if (fixed.starts_with(name)) found.push_back(fixed);
  }
  for (const OptionEntry& entry : table) {
    if (entry.longName == name) return {entry.longName};
    if (entry.longName.starts_with(name)) found.push_back(entry.longName);
  }
  return found;
}

// The mistake in an argument that getopt_long refused: code is its optopt, which is 0 for an
// unknown or ambiguous long name (arg is then that argument) and the option's own code for a
// value given to a long option that takes none.
std::string DescribeRefused(const char* arg, int code, std::span<const OptionEntry> table) {
  if (code == 0) {
    const std::string_view given(arg);
    const std::string_view name = given.substr(2, given.find('=') - 2);
    const auto matches = Matches(name, table);
    if (matches.size() <= 1) return UnknownOptionText(std::string("--").append(name));
    std::string text = "option '--" + std::string(name) + "' is ambiguous; possibilities:";
    for (const auto match : matches) text += " '--" + std::string(match) + "'";
    return text;
  }
  if (code == kHelpCode) return "option '--help' takes no value";
  if (code == kVersionCode) return "option '--version' takes no value";
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (!table[i].takesValue &&
        (table[i].shortName == code || kLongOnlyCode + static_cast<int>(i) == code)) {
      return "option '--" + std::string(table[i].longName) + "' takes no value";
    }
  }
  return UnknownOptionText(std::string{'-', static_cast<char>(code)});
}

std::string LongName(int code, std::span<const OptionEntry> table) {
  for (const OptionEntry& entry : table) {
    if (entry.shortName == code) return std::string(entry.longName);
  }
  return std::string(table[static_cast<std::size_t>(code - kLongOnlyCode)].longName);
}

}  // namespace

ParsedArguments ParseArguments(std::string_view command, std::span<const OptionEntry> table,
                               Arguments args) {
  // getopt_long reorders and reads a NUL-terminated argv, so it works on copies.
  std::vector<std::string> storage = {std::string(kProgramName)};
  storage.insert(storage.end(), args.begin(), args.end());
  std::vector<char*> argv;
  argv.reserve(storage.size() + 1);
  for (std::string& arg : storage) argv.push_back(arg.data());
  argv.push_back(nullptr);

  // '-': operands come back in place, also under POSIXLY_CORRECT; ':': a missing value is told
  // apart from an unknown option.
  std::string letters = "-:h";
  std::vector<option> longOptions;
  longOptions.reserve(table.size() + 3);
  longOptions.push_back({"help", no_argument, nullptr, kHelpCode});
  longOptions.push_back({"version", no_argument, nullptr, kVersionCode});
  for (std::size_t i = 0; i < table.size(); ++i) {
    const OptionEntry& entry = table[i];
    const int code =
        entry.shortName != '\0' ? entry.shortName : kLongOnlyCode + static_cast<int>(i);
    if (entry.shortName != '\0') {
      letters += entry.shortName;
      if (entry.takesValue) letters += ':';
    }
    longOptions.push_back(
        {entry.longName.data(), entry.takesValue ? required_argument : no_argument, nullptr, code});
  }
  longOptions.push_back({nullptr, 0, nullptr, 0});

  ParsedArguments parsed;
  std::optional<std::string> mistake;
  const auto note = [&](std::string text) {
    if (!mistake) mistake = std::move(text);
  };
  const int argc = static_cast<int>(storage.size());
  optind = 0;  // a full restart of getopt's state, for a second call in one process
  opterr = 0;
  for (;;) {
    const int code = getopt_long(argc, argv.data(), letters.c_str(), longOptions.data(), nullptr);
    if (code == -1) break;
    if (code == kOperandCode) {
      parsed.operands.emplace_back(optarg);
    } else if (code == 'h' || code == kHelpCode) {
      parsed.help = true;
    } else if (code == kVersionCode) {
      parsed.version = true;
    } else if (code == '?' || (code == ':' && std::string_view(argv[optind - 1]).find('=') !=
                                                  std::string_view::npos)) {
      // The BSD getopt_long of Windows' C runtime answers ':' also for a value given to a long
      // option that takes none.
      note(DescribeRefused(argv[optind - 1], optopt, table));
    } else if (code == ':') {
      // A value can only be missing from the last argument, which getopt_long has passed.
      const std::string name = std::string_view(argv[optind - 1]).starts_with("--")
                                   ? "--" + LongName(optopt, table)
                                   : "-" + std::string(1, static_cast<char>(optopt));
      note(OptionNeedsValueText(name));
    } else {
      std::size_t entry = 0;
      if (code >= kLongOnlyCode) {
        entry = static_cast<std::size_t>(code - kLongOnlyCode);
      } else {
        while (table[entry].shortName != code) ++entry;
      }
      parsed.options.push_back({entry, table[entry].takesValue ? std::string(optarg) : ""});
    }
  }
  for (int i = optind; i < argc; ++i) parsed.operands.emplace_back(argv[i]);
  optind = 0;

  if (mistake && !parsed.help && !parsed.version) {
    throw UsageError(command.empty() ? *mistake : std::string(command) + ": " + *mistake);
  }
  return parsed;
}

}  // namespace scornsmith::cli
