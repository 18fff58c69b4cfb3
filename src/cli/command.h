// What the subcommands of scornsmith-cli share: their signature, usage errors and file reading.
#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace scornsmith::cli {

inline constexpr char kProgramName[] = "scornsmith-cli";

// Exit statuses: 0 done, 1 a failure of input or output, 2 wrong usage.
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

// Wrong arguments: main prints the message with a hint at --help and exits with kExitUsage.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Any other failure: main prints the message and exits with kExitFailure.
class CommandError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A subcommand takes the arguments after its name and returns the exit status.
using Arguments = std::span<const std::string_view>;

// The whole contents of a file; throws CommandError naming the file and the reason.
std::string ReadWholeFile(const std::string& path);

// The failure for a data file of another format version than the current one.
CommandError ObsoleteDataFile(const std::string& path);

// The value after an option such as "-o": the next argument, or UsageError when there is none.
std::string_view OptionValue(Arguments args, std::size_t& index);

}  // namespace scornsmith::cli
