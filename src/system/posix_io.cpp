// Whole reads and writes of a descriptor.
#include "system/posix_io.h"

#include <unistd.h>

#include <cerrno>

namespace scornsmith {

int ReadOnce(int fd, char* out, std::size_t count, std::size_t& got) {
  got = 0;
  for (;;) {
    const ssize_t part = ::read(fd, out, count);
    if (part >= 0) {
      got = static_cast<std::size_t>(part);
      return 0;
    }
    if (errno != EINTR) return errno;
  }
}

int ReadFully(int fd, char* out, std::size_t count, std::size_t& got) {
  got = 0;
  while (got < count) {
    std::size_t part = 0;
    if (const int error = ReadOnce(fd, out + got, count - got, part)) return error;
    if (part == 0) break;
    got += part;
  }
  return 0;
}

int WriteFully(int fd, const char* bytes, std::size_t count) {
  while (count > 0) {
    const ssize_t written = ::write(fd, bytes, count);
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes += written;
    count -= static_cast<std::size_t>(written);
  }
  return 0;
}

}  // namespace scornsmith
