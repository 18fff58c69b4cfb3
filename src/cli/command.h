// What the subcommands of scornsmith-cli share: their signature, usage errors, standard output
// and the files they name, "-" standing for standard input.
#pragma once

#include <istream>
#include <span>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <string_view>

#include "data/data_file.h"
#include "data/load_error.h"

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

// The name that stands for standard input or output where a file is named.
inline constexpr char kStandardStream[] = "-";

// Writes all of text to standard output; throws CommandError when the system refuses.
void WriteStandardOutput(std::string_view text);
// Prints a help text, or the version line, and gives the exit status 0.
int ShowHelp(const std::string& text);
int ShowVersion();

// Standard input read straight from its descriptor a block at a time, for readers that take a
// stream; a read the system refuses throws CommandError. (std::cin would cost every run of the
// tool the standard streams' start-up.)
class StandardInputStream : public std::istream {
 public:
  StandardInputStream();

 private:
  class Buffer : public std::streambuf {
   protected:
    int_type underflow() override;

   private:
    char block[65536]{};
  };
  Buffer buffer;
};

// Throws CommandError when standard input (fd 0) or output (1) was closed when the tool
// started, naming the stream.
void RequireStandardStream(int fd);

// Throws CommandError when path names something other than a regular file (a directory, a
// FIFO, a device), which no data file can be; a missing file is left to the load to report.
void RequireDataFile(const std::string& path);

// The failure for a data file of another format version than the current one; name is the file
// as the user knows it.
CommandError ObsoleteDataFile(const std::string& name);

// The failure for a data file that could not be read, naming it as the user knows it.
CommandError UnreadableDataFile(const LoadError& error, const std::string& name);

// Opens the data file a command names: a named file, or standard input for "-", read only as far
// as the load reads it. Throws CommandError for a name that is no data file (RequireDataFile), a
// file that cannot be opened (notFound added to the message of one that is not there) and a
// closed standard input.
void OpenDataFile(const std::string& given, DataFile& file, const std::string& notFound = {});
// The data file as the user knows it: the name given, or "standard input" for "-".
std::string DataFileName(const std::string& given);

}  // namespace scornsmith::cli
