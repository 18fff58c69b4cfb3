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

// Throws CommandError when path names something other than a regular file (a directory, a
// FIFO, a device), which no data file can be; a missing file is left to the load to report.
void RequireDataFile(const std::string& path);

// Writes text to standard output at once; throws CommandError when the write or its flush
// fails (a full disk, a closed pipe), since output that did not arrive is no success.
void WriteStandardOutput(std::string_view text);

// Text from a data file made fit for a terminal: every control character but the line end
// becomes '?', so that no word can send an escape sequence.
std::string WithoutControls(std::string_view text);

// The failure for a data file of another format version than the current one.
CommandError ObsoleteDataFile(const std::string& path);

// The value after an option such as "-o": the next argument, or UsageError when there is none.
std::string_view OptionValue(Arguments args, std::size_t& index);

}  // namespace scornsmith::cli
