// What the subcommands of scornsmith-cli share: their signature, usage errors, standard output
// and the files they name, "-" standing for standard input.
#pragma once

#include <istream>
#include <span>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <string_view>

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

// The whole contents of a file, or of standard input for "-"; throws CommandError naming the
// file and the reason.
std::string ReadWholeFile(const std::string& path);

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

// A data file named on the command line, opened by the data layer by path. Standard input ("-")
// is first copied into an unnamed temporary file, since the data layer reads files only.
class DataFileArgument {
 public:
  explicit DataFileArgument(std::string given);
  ~DataFileArgument();
  DataFileArgument(const DataFileArgument&) = delete;
  DataFileArgument& operator=(const DataFileArgument&) = delete;

  // What the data layer opens.
  const std::string& Path() const { return path; }
  // The file as the user knows it: the name given, or "standard input".
  const std::string& Name() const { return name; }

 private:
  std::string path;
  std::string name;
  int copy = -1;
};

}  // namespace scornsmith::cli
