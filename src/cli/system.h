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
  std::string folder;  // the temporary folder it is in, for messages
};

// Throws CommandError when no such file can be made.
TemporaryFile OpenTemporaryFile();

// A new empty directory under the system's temporary one, which the caller removes. Throws
// CommandError when none can be made.
std::string MakeTemporaryDirectory();

// A name under which the data layer writes straight into standard output (a device, pipe or
// file), or empty where there is none and the data file goes through a temporary directory.
std::string StandardOutputFile();

// Whether standard input or output (fd 0 or 1) is the regular file at path, which writing one
// from the other would destroy. False where the system cannot tell.
bool IsStandardStreamFile(int fd, const std::string& path);

// The program's arguments after its name, file names among them as data/file_name.h holds them:
// on Windows read wide and turned into UTF-8, elsewhere argv as it is.
std::vector<std::string> CommandLineArguments(int argc, char** argv);

// The seed of a run without --seed: the system's randomness, so that every call differs.
std::uint32_t SystemSeed();

}  // namespace scornsmith::cli
