// The tool's system calls on Linux.
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/system.h"

namespace scornsmith::cli {

// Meets the tool's needs with Linux calls, using /proc/self/fd where an open descriptor has to be
// passed on as a path. A temporary file either never has a name or loses it at once, so closing
// the descriptor frees it. Failure to create a file or directory becomes a CommandError with the
// system's reason.
TemporaryFile OpenTemporaryFile() {
  const char* dir = std::getenv("TMPDIR");
  const std::string base = dir != nullptr && dir[0] == '/' ? dir : "/tmp";
  // An unnamed file where the file system has them; else a named one, unlinked at once.
  int fd = ::open(base.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd < 0) {
    std::string name = base + "/scornsmith-XXXXXX";
    // mkostemp overwrites the X's in place, so name is the real one when unlink uses it.
    fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) throw CommandError(base + ": " + std::strerror(errno));
    ::unlink(name.c_str());
  }
  return {fd, "/proc/self/fd/" + std::to_string(fd), base};
}

std::string StandardOutputFile() { return "/proc/self/fd/1"; }

// Device and inode are compared, so a link or another spelling of the path still matches; a failed
// lookup, a pipe or a device gives false.
bool IsStandardStreamFile(int fd, const std::string& path) {
  struct stat stream {
  }, file{};
  return ::fstat(fd, &stream) == 0 && ::stat(path.c_str(), &file) == 0 && S_ISREG(stream.st_mode) &&
         stream.st_dev == file.st_dev && stream.st_ino == file.st_ino;
}

std::string MakeTemporaryDirectory() {
  std::string dir = (std::filesystem::temp_directory_path() / "scornsmith-XXXXXX").string();
  if (::mkdtemp(dir.data()) == nullptr) throw CommandError(dir + ": " + std::strerror(errno));
  return dir;
}

std::vector<std::string> CommandLineArguments(int argc, char** argv) {
  return {argv + 1, argv + argc};
}

std::uint32_t SystemSeed() {
  std::uint32_t seed = 0;
  // A failed or short read falls through to random_device.
  if (getrandom(&seed, sizeof seed, 0) == static_cast<ssize_t>(sizeof seed)) return seed;
  return std::random_device()();
}

}  // namespace scornsmith::cli
