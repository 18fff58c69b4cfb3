// Standard descriptors on POSIX systems, where open gives the lowest free descriptor.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "files/standard_streams.h"

namespace scornsmith {
namespace {

bool closedAtStart[3] = {false, false, false};

}  // namespace

void OpenClosedStandardStreams() {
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

}  // namespace scornsmith
