// The generate subcommand: prints insults of one style, or its combination label.
#pragma once

#include "cli/command.h"

namespace scornsmith::cli {

// Also what runs when no subcommand is named.
int RunGenerate(Arguments args);

// The usage lines of generate, for the tool's help text.
extern const char kGenerateUsage[];

}  // namespace scornsmith::cli
