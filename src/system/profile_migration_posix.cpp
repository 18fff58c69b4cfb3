// Moving the profile file of an earlier version into the program's own directory.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

#include "system/profile_file.h"
#include "system/profile_migration.h"

namespace scornsmith {
namespace {

std::string SystemError(int error) { return std::strerror(error); }

// Moves the link at from to the free name to; false with errno when it cannot.
bool MoveLink(const std::string& from, const std::string& to) {
  char buffer[PATH_MAX];
  const ssize_t length = ::readlink(from.c_str(), buffer, sizeof buffer);
  if (length < 0) return false;
  if (static_cast<std::size_t>(length) == sizeof buffer) {
    errno = ENAMETOOLONG;
    return false;
  }
  std::string text(buffer, static_cast<std::size_t>(length));
  if (!text.starts_with('/')) {
    // Renamed as it is, a relative link would name a file beside its new place instead.
    text.insert(0, from.substr(0, from.rfind('/') + 1));
    if (::symlink(text.c_str(), to.c_str()) != 0) return false;
    ::unlink(from.c_str());
    return true;
  }
  return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0;
}

// Moves the file at from to the free name to, never over a file that appeared there meanwhile;
// false with errno when it cannot.
bool MoveFile(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
    return true;
  }
  // File systems that cannot rename without replacing take a second name, then lose the first.
  if (errno != EINVAL && errno != ENOSYS) return false;
  if (::link(from.c_str(), to.c_str()) != 0) return false;
  ::unlink(from.c_str());
  return true;
}

}  // namespace

std::string ProfileFileInUse(const ProfilePath& where, std::string& notMoved) {
  notMoved.clear();
  if (where.formerPath.empty() || where.path.empty()) return where.path;
  const std::string& former = where.formerPath;
  struct stat st {};
  if (::lstat(where.path.c_str(), &st) == 0 || ::lstat(former.c_str(), &st) != 0) {
    return where.path;
  }
  // Only a file or a link can be an earlier profile; a pipe or a device is not read either.
  if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) return where.path;
  // Another copy of the program that started at the same time may move the file at any step
  // below: a former file gone from under us is then looked for at the new place.
  auto movedMeanwhile = [&where](int error) {
    struct stat now {};
    return error == ENOENT && ::lstat(where.path.c_str(), &now) == 0;
  };
  // A file this user may not read is left where it lies, and its read says why.
  if (S_ISREG(st.st_mode) && ::faccessat(AT_FDCWD, former.c_str(), R_OK, AT_EACCESS) != 0) {
    return movedMeanwhile(errno) ? where.path : former;
  }

  const std::string& directory = where.directoryToCreate;
  const bool made = ::mkdir(directory.c_str(), 0700) == 0;
  if (!made && errno != EEXIST) {
    notMoved = directory + ": " + SystemError(errno);
    return former;
  }
  auto notMovedBecause = [&](std::string reason) {
    if (made) ::rmdir(directory.c_str());
    notMoved = std::move(reason);
    return former;
  };

  // A writer of the old place locks "<former>.lock" (never made here): wait for it, so that no
  // change of its is lost between its read and its rename.
  const std::string lockPath = former + ".lock";
  int lock = ::open(lockPath.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  struct FdCloser {
    int fd;
    ~FdCloser() {
      if (fd >= 0) ::close(fd);
    }
  } closeLock{lock};
  if (lock < 0 && movedMeanwhile(errno)) return where.path;
  if (lock >= 0) {
    if (const int error = LockWithin(lock, kProfileLockWait)) {
      return notMovedBecause(error == EWOULDBLOCK
                                 ? "another program holds its lock (" + lockPath + ")"
                                 : lockPath + ": " + SystemError(error));
    }
    // Another copy of the program may have moved it meanwhile.
    if (::lstat(former.c_str(), &st) != 0) return where.path;
    // Removed first: a move cut short then leaves the old file whole and no lock behind.
    ::unlink(lockPath.c_str());
  }
  if (S_ISLNK(st.st_mode) ? MoveLink(former, where.path) : MoveFile(former, where.path)) {
    return where.path;
  }
  // A file that appeared in the new place meanwhile is newer than the old one and wins; one
  // gone from the old place was moved there by another copy.
  if (errno == EEXIST || movedMeanwhile(errno)) return where.path;
  return notMovedBecause(where.path + ": " + SystemError(errno));
}

}  // namespace scornsmith
