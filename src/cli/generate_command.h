// The generate subcommand, which prints insults of one style or of a style drawn per insult, or
// the style's combination label; and styles, which lists the styles for scripts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "cli/command.h"
#include "engine/style.h"

namespace scornsmith::cli {

// What the arguments of generate ask for.
struct GenerateOptions {
  StyleIndex style = kShakespeareanStyle;
  bool randomStyle = false;  // a style drawn for each insult instead of style
  std::int16_t count = 1;
  bool capitalise = true;
  std::optional<std::uint32_t> seed;
  bool printSeed = false;
  std::string dataFile;
  bool offensive = false;
  bool combinations = false;
  bool help = false;
  bool version = false;
};

// Reads generate's arguments; throws UsageError for anything it does not take.
GenerateOptions ParseGenerateOptions(Arguments args);

// Also what runs when no subcommand is named.
int RunGenerate(Arguments args);
int RunStyles(Arguments args);

}  // namespace scornsmith::cli
