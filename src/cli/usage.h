// The help texts of the subcommands, as --help prints them.
#pragma once

#include <string>
#include <string_view>

namespace scornsmith::cli {

extern const char kGenerateUsage[];
extern const char kStylesUsage[];
extern const char kPackUsage[];
extern const char kUnpackUsage[];
extern const char kInfoUsage[];

// Every subcommand's usage: the help of the tool, and of generate, its default subcommand.
std::string ToolHelp();
// One subcommand's usage.
std::string CommandHelp(std::string_view usage);

}  // namespace scornsmith::cli
