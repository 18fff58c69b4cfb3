// What the tool asks of the operating system beyond the standard library: its arguments, a
// temporary copy of standard input, a temporary directory, and randomness for a seed. One file
// per system.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace scornsmith::cli {

// A temporary file open for reading and writing as fd, removed when fd is closed, and a name by
// which the file can be opened again meanwhile.
struct TemporaryFile {
  int fd = -1;
  std::string path;
};

// Throws CommandError when no such file can be made.
TemporaryFile OpenTemporaryFile();

// A new empty directory under the system's temporary one, which the caller removes. Throws
// CommandError when none can be made.
std::string MakeTemporaryDirectory();

// The program's arguments after its name, file names among them as data/file_name.h holds them:
// on Windows read wide and turned into UTF-8, elsewhere argv as it is.
std::vector<std::string> CommandLineArguments(int argc, char** argv);

// The seed of a run without --seed: the system's randomness, so that every call differs.
std::uint32_t SystemSeed();

}  // namespace scornsmith::cli
