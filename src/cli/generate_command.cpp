// generate: loads the data file through the engine, as the desktop program does, and prints the
// engine's text for the given style, count and seed as UTF-8 lines.
#include "cli/generate_command.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "data/code_page.h"
#include "data/data_file_location.h"
#include "engine/combination_label.h"
#include "engine/insult_engine.h"
#include "engine/random.h"

namespace scornsmith::cli {

const char kGenerateUsage[] =
    "  scornsmith-cli [generate] [-s STYLE] [-n COUNT] [--lowercase] [--seed N] [-d FILE]\n"
    "                 [--combinations]\n"
    "      Print COUNT insults (1 to 32767, default 1) of STYLE: arabian, shakespearean\n"
    "      (the default) or modern. --lowercase leaves the lead word in lower case;\n"
    "      --seed fixes the random sequence (default: the current time); -d names the data\n"
    "      file (default: insultdata.dat here, else the installed one); --combinations\n"
    "      prints how many combinations the style offers instead.\n";

namespace {

constexpr const char* kStyleNames[kStyleCount] = {"arabian", "shakespearean", "modern"};
constexpr const char* kStyleTitles[kStyleCount] = {"Arabian", "Shakespearean", "Modern"};

// A whole decimal number from 0 to max, or nothing.
std::optional<std::uint64_t> ParseNumber(std::string_view text, std::uint64_t max) {
  std::uint64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end || value > max) return std::nullopt;
  return value;
}

StyleIndex ParseStyle(std::string_view text) {
  for (StyleIndex style = 0; style < kStyleCount; ++style) {
    if (text == kStyleNames[style]) return style;
  }
  throw UsageError("unknown style '" + std::string(text) +
                   "' (choose arabian, shakespearean or modern)");
}

}  // namespace

GenerateOptions ParseGenerateOptions(Arguments args) {
  GenerateOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    // "--name=value" is the same as "--name value".
    std::optional<std::string_view> inlineValue;
    if (arg.starts_with("--")) {
      if (const auto equals = arg.find('='); equals != std::string_view::npos) {
        inlineValue = arg.substr(equals + 1);
        arg = arg.substr(0, equals);
      }
    }
    const auto value = [&]() -> std::string_view {
      return inlineValue ? *inlineValue : OptionValue(args, i);
    };
    const auto flag = [&] {
      if (inlineValue) throw UsageError("option " + std::string(arg) + " takes no value");
    };
    if (arg == "-s" || arg == "--style") {
      options.style = ParseStyle(value());
    } else if (arg == "-n" || arg == "--count") {
      const std::string_view text = value();
      const auto count = ParseNumber(text, 32767);
      if (!count || *count == 0) {
        throw UsageError("count '" + std::string(text) + "' is not a number from 1 to 32767");
      }
      options.count = static_cast<std::int16_t>(*count);
    } else if (arg == "--seed") {
      const std::string_view text = value();
      const auto seed = ParseNumber(text, UINT32_MAX);
      if (!seed) {
        throw UsageError("seed '" + std::string(text) + "' is not a number from 0 to 4294967295");
      }
      options.seed = static_cast<std::uint32_t>(*seed);
    } else if (arg == "-d" || arg == "--data") {
      options.dataFile = std::string(value());
      if (options.dataFile.empty())
        throw UsageError("option " + std::string(arg) + " needs a file");
    } else if (arg == "--lowercase") {
      flag();
      options.capitalise = false;
    } else if (arg == "--combinations") {
      flag();
      options.combinations = true;
    } else {
      throw UsageError("generate: unknown argument '" + std::string(args[i]) + "'");
    }
  }
  return options;
}

namespace {

// Loads the data file into the engine, or throws CommandError naming the file and the reason.
void Load(InsultEngine& engine, const std::string& path) {
  FileException error(FileException::none, -1, "");
  const bool loaded = engine.LoadData(path, &error);
  if (!engine.LoadFailure().empty()) {
    const std::string& failure = engine.LoadFailure();
    throw CommandError(failure.find(path) != std::string::npos ? failure : path + ": " + failure);
  }
  if (!loaded) throw CommandError(error.GetErrorMessage());
  if (!engine.DataVersionOk()) throw ObsoleteDataFile(path);
}

// A slot without words would print "????"; the data file is then unfit for this style.
void RequireWords(const InsultEngine& engine, StyleIndex style, const std::string& path) {
  const auto& lists = engine.Generator(style)->SlotLists();
  for (std::size_t slot = 0; slot < lists.size(); ++slot) {
    if (lists[slot].empty()) {
      throw CommandError(path + ": no words for slot " + std::to_string(slot + 1) + " of " +
                         std::to_string(lists.size()) + " of the " + kStyleTitles[style] +
                         " style");
    }
  }
}

// The engine's text as the terminal expects it: "\n" line ends, UTF-8, no control characters.
std::string ToOutput(std::string_view text) {
  return Cp1252ToUtf8(WithoutControls(ToLfLineBreaks(text)));
}

}  // namespace

int RunGenerate(Arguments args) {
  const GenerateOptions options = ParseGenerateOptions(args);
  const std::string path = LocateDataFile(options.dataFile);
  RequireDataFile(path);
  InsultEngine engine;
  Load(engine, path);
  engine.SetStyle(options.style);
  if (options.combinations) {
    WriteStandardOutput(FormatCombinationLabel(engine.CombinationCount()) + "\n");
    return 0;
  }
  RequireWords(engine, options.style, path);
  SeedRandom(options.seed ? *options.seed : static_cast<std::uint32_t>(std::time(nullptr)));
  WriteStandardOutput(ToOutput(engine.Generate(options.count, options.capitalise)));
  return 0;
}

}  // namespace scornsmith::cli
