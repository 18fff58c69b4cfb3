// generate and styles: load the data file through the engine, as the desktop program does, and
// print the engine's text for the given style, count and seed as UTF-8 lines, or what the styles
// offer.
#include "cli/generate_command.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/session.h"
#include "app/texts.h"
#include "cli/option_parser.h"
#include "cli/output_block.h"
#include "cli/usage.h"
#include "data/data_file_location.h"
#include "engine/combination_label.h"
#include "engine/insult_engine.h"
#include "settings/profile_settings.h"
#include "system/file_name.h"
#include "system/process.h"

namespace scornsmith::cli {

namespace {

// The names of a style drawn for each insult.
constexpr std::string_view kRandomStyleNames[] = {"random", "any"};

// The places of each option in kGenerateOptions and kStylesOptions.
enum GenerateOption {
  // The enumerators must stand in the same order as the rows of the option table, since the parser
  // reports an option by its place there and the switch in ParseGenerateOptions compares against
  // these values. kSeed is 3, for instance, and "seed" is the fourth row.
  kStyle,
  kCount,
  kLowercase,
  kSeed,
  kPrintSeed,
  kData,
  kOffensive,
  kCombinations
};
// A row holds the long name, the short letter ('\0' where there is none) and whether a value
// follows. Here -o is a plain switch for offensive, while in pack and unpack the same letter takes
// the output file.
constexpr OptionEntry kGenerateOptions[] = {
    {"style", 's', true},      {"count", 'n', true},          {"lowercase", '\0', false},
    {"seed", '\0', true},      {"print-seed", '\0', false},   {"data", 'd', true},
    {"offensive", 'o', false}, {"combinations", '\0', false},
};
// A separate enumeration, because the places differ between the tables: "data" is 0 here but 5 in
// generate's.
enum StylesOption { kStylesData, kStylesOffensive };
constexpr OptionEntry kStylesOptions[] = {{"data", 'd', true}, {"offensive", 'o', false}};

// A whole decimal number from 0 to max, or nothing.
std::optional<std::uint64_t> ParseNumber(std::string_view text, std::uint64_t max) {
  std::uint64_t value = 0;
  const char* end = text.data() + text.size();
  // For an unsigned value from_chars takes neither a sign nor leading spaces and stops at the
  // first character that is no digit. "12x" gives 12 with stop at the x, so the test of stop
  // against end below turns it down; a number too big for 64 bits comes back as an error.
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end || value > max) return std::nullopt;
  return value;
}

std::string Lowercase(std::string_view text) {
  std::string lower(text);
  // The cast to unsigned char is required: tolower is undefined for the negative values that bytes
  // above 127 have where char is signed.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// The style a name means, or nothing for a name of the random style.
std::optional<StyleIndex> ParseStyle(std::string_view text) {
  const std::string name = Lowercase(text);
  // An empty result from ParseStyle means a random style, not a failure; an unknown name leaves by
  // the exception at the end.
  if (const auto style = FindStyle(name)) return style;
  for (const std::string_view random : kRandomStyleNames) {
    if (name == random) return std::nullopt;
  }
  throw UsageError("unknown style '" + std::string(text) +
                   "' (choose arabian, shakespearean, modern or random)");
}

std::string DataFileOption(std::string_view value) {
  // An empty value has to be refused here, because an empty name later stands for "no --data
  // given" and Load would go on to the default place.
  if (value.empty()) throw UsageError("option '--data' needs a file");
  return std::string(value);
}

// Whether the Modern style may be used: asked for on the command line, or allowed by the
// offensiveness level in the desktop program's profile file.
bool ModernAllowed(bool offensive) { return offensive || OffersModern(ProgramSettings()); }

// Loads the data file into the engine, or throws CommandError naming the file and the reason.
void Load(InsultEngine& engine, const std::string& given) {
  DataFile file;
  OpenDataFile(LocateDataFile(given), file,
               given.empty() ? "It was looked for in the current directory and as " +
                                   NameOf(InstalledDataFile(ExecutablePath())) + "."
                             : std::string());
  engine.LoadData(file);
  const DataLoadOutcome& outcome = engine.LoadOutcome();
  if (outcome.result == DataLoadOutcome::Result::obsolete) throw ObsoleteDataFile(file.Name());
  if (outcome.result != DataLoadOutcome::Result::loaded) {
    throw UnreadableDataFile(outcome.error, file.Name());
  }
}

// A slot without words would print "????"; the data file is then unfit for this style.
void RequireWords(const InsultEngine& engine, StyleIndex style, const std::string& given) {
  const InsultGenerator& generator = *engine.Generator(style);
  if (const auto slot = generator.FirstEmptySlot()) {
    const std::string name = DataFileName(LocateDataFile(given));
    throw CommandError(name + ": no words for slot " + std::to_string(*slot + 1) + " of " +
                       std::to_string(generator.SlotCount()) + " of the " +
                       kStyles[style].keys.name + " style");
  }
}

}  // namespace

GenerateOptions ParseGenerateOptions(Arguments args) {
  const ParsedArguments parsed = ParseArguments("", kGenerateOptions, args);
  GenerateOptions options;
  options.help = parsed.help;
  options.version = parsed.version;
  if (options.help || options.version) return options;
  if (!parsed.operands.empty()) {
    throw UsageError("generate: " + UnexpectedArgumentText(parsed.operands.front()));
  }
  for (const GivenOption& given : parsed.options) {
    const std::string& value = given.value;
    switch (given.entry) {
      case kStyle: {
        const auto style = ParseStyle(value);
        options.randomStyle = !style;
        if (style) options.style = *style;
        break;
      }
      case kCount: {
        const auto count = ParseNumber(value, 32767);
        if (!count || *count == 0) {
          throw UsageError("count '" + value + "' is not a number from 1 to 32767");
        }
        options.count = static_cast<std::int16_t>(*count);
        break;
      }
      case kSeed: {
        const auto seed = ParseNumber(value, UINT32_MAX);
        if (!seed) {
          throw UsageError("seed '" + value + "' is not a number from 0 to 4294967295");
        }
        options.seed = static_cast<std::uint32_t>(*seed);
        break;
      }
      case kData:
        options.dataFile = DataFileOption(value);
        break;
      case kLowercase:
        options.capitalise = false;
        break;
      case kPrintSeed:
        options.printSeed = true;
        break;
      case kOffensive:
        options.offensive = true;
        break;
      case kCombinations:
        options.combinations = true;
        break;
    }
  }
  return options;
}

int RunGenerate(Arguments args) {
  const GenerateOptions options = ParseGenerateOptions(args);
  if (options.help) return ShowHelp(ToolHelp());
  if (options.version) return ShowVersion();
  // The profile file is read only when the answer matters.
  const bool modernAllowed =
      (options.randomStyle || options.style == kModernStyle) && ModernAllowed(options.offensive);
  if (options.combinations && options.randomStyle) {
    // A style drawn for each insult has no one label; each style's own count is in styles.
    throw UsageError(
        "--combinations counts one style, not random; 'scornsmith-cli styles' lists each style's");
  }
  // A random style is not refused without permission; modernAllowed is instead passed on to
  // DrawnStyles and the request.
  if (!options.randomStyle && options.style == kModernStyle && !modernAllowed) {
    throw UsageError(
        "the Modern style needs -o (--offensive), or the offensiveness level that offers it in "
        "Scornsmith's options");
  }
  InsultEngine engine;
  Load(engine, options.dataFile);
  // CombinationCount takes no style argument, so the style must be set before it is asked.
  engine.SetStyle(options.style);
  if (options.combinations) {
    WriteStandardOutput(FormatCombinationLabel(engine.CombinationCount()) + "\n");
    return 0;
  }
  ComposeRequest request;
  request.style = options.randomStyle ? std::nullopt : std::optional<StyleIndex>(options.style);
  request.modernAllowed = modernAllowed;
  request.count = options.count;
  request.capitalise = options.capitalise;
  const std::span<const StyleIndex> single(&options.style, 1);
  // The styles that may come up are checked before composing starts, so an empty slot ends the run
  // with an error before any insult is printed.
  for (const StyleIndex style : request.style ? single : DrawnStyles(modernAllowed)) {
    RequireWords(engine, style, options.dataFile);
  }
  request.seed = options.seed ? *options.seed : SystemSeed();
  // The seed goes to standard error, keeping standard output to the insults. It is printed after
  // the choice above, so a seed drawn by the system can be noted and given again with --seed.
  if (options.printSeed) std::fprintf(stderr, "seed %u\n", static_cast<unsigned>(request.seed));
  OutputBlock block;
  engine.Compose(request, block);
  return 0;
}

int RunStyles(Arguments args) {
  const ParsedArguments parsed = ParseArguments("styles", kStylesOptions, args);
  if (parsed.help) return ShowHelp(CommandHelp(kStylesUsage));
  if (parsed.version) return ShowVersion();
  if (!parsed.operands.empty()) {
    throw UsageError("styles: " + UnexpectedArgumentText(parsed.operands.front()));
  }
  std::string dataFile;
  bool offensive = false;
  for (const GivenOption& given : parsed.options) {
    if (given.entry == kStylesData) dataFile = DataFileOption(given.value);
    if (given.entry == kStylesOffensive) offensive = true;
  }
  const int shown = ModernAllowed(offensive) ? kStyleCount : kModernStyle;
  InsultEngine engine;
  Load(engine, dataFile);
  std::string lines;
  for (StyleIndex style = 0; style < shown; ++style) {
    lines += std::string(kStyles[style].commandName) + "\t" + kStyles[style].leadWord + "\t" +
             CombinationNumber(engine.Generator(style)->CombinationCount(), false) + "\n";
  }
  WriteStandardOutput(lines);
  return 0;
}

}  // namespace scornsmith::cli
