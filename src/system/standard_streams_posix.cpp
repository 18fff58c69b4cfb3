// Standard descriptors on POSIX systems, where open gives the lowest free descriptor.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "system/posix_io.h"
#include "system/standard_streams.h"

namespace scornsmith {
namespace {

bool closedAtStart[3] = {false, false, false};

}  // namespace

void PrepareStandardStreams() {
  for (int fd = 0; fd < 3; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    closedAtStart[fd] = true;
    // The lowest free descriptor is fd itself, those below it being open by now.
    const int opened = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    if (opened >= 0 && opened != fd) {
      ::dup2(opened, fd);
      ::close(opened);
    }
  }
}

bool StandardStreamWasClosed(int fd) { return fd >= 0 && fd < 3 && closedAtStart[fd]; }

int ReadStandardInput(char* out, std::size_t count, std::size_t& got) {
  got = 0;
  if (StandardStreamWasClosed(STDIN_FILENO)) return EBADF;
  return ReadOnce(STDIN_FILENO, out, count, got);
}

int WriteStandardOutput(const char* bytes, std::size_t count) {
  if (StandardStreamWasClosed(STDOUT_FILENO)) return EBADF;
  return WriteFully(STDOUT_FILENO, bytes, count);
}

bool IsStandardStreamFile(int fd, const std::string& path) {
  struct stat stream {
  }, file{};
  return ::fstat(fd, &stream) == 0 && ::stat(path.c_str(), &file) == 0 && S_ISREG(stream.st_mode) &&
         stream.st_dev == file.st_dev && stream.st_ino == file.st_ino;
}

}  // namespace scornsmith
