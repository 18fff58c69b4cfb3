// The one option parser of every subcommand, with the GNU conventions of getopt_long: "-n3" and
// "-n 3", "--count=3" and "--count 3", unique abbreviations of long names, "--" ending the options,
// options and operands in any order. "--help" and "--version" belong to every subcommand.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command.h"

namespace scornsmith::cli {

// One option a subcommand takes.
struct OptionEntry {
  std::string_view longName;  // without the dashes
  char shortName;             // '\0' when there is none
  bool takesValue;
};

// An option as it was given: its place in the subcommand's table and its value.
struct GivenOption {
  std::size_t entry;
  std::string value;
};

struct ParsedArguments {
  std::vector<GivenOption> options;   // in the order given
  std::vector<std::string> operands;  // in the order given, "-" included
  bool help = false;
  bool version = false;
};

// Reads args against the table. "--help" or "--version" anywhere wins over any mistake in the
// other arguments; otherwise the first mistake is thrown as UsageError, prefixed with command
// when that is not empty.
ParsedArguments ParseArguments(std::string_view command, std::span<const OptionEntry> table,
                               Arguments args);

}  // namespace scornsmith::cli
