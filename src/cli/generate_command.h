// The generate subcommand: prints insults of one style, or its combination label.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "cli/command.h"
#include "engine/insult_generator.h"

namespace scornsmith::cli {

// What the arguments of generate ask for.
struct GenerateOptions {
  StyleIndex style = kShakespeareanStyle;
  std::int16_t count = 1;
  bool capitalise = true;
  std::optional<std::uint32_t> seed;
  std::string dataFile;
  bool combinations = false;
};

// Reads generate's arguments; throws UsageError for anything it does not take.
GenerateOptions ParseGenerateOptions(Arguments args);

// Also what runs when no subcommand is named.
int RunGenerate(Arguments args);

// The usage lines of generate, for the tool's help text.
extern const char kGenerateUsage[];

}  // namespace scornsmith::cli
