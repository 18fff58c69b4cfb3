// Replacing a file whole with POSIX calls. The new contents are written to an unnamed file
// (O_TMPFILE) in the target's directory, which gets a short name only for the moment between
// linking it in and renaming it over the target, so a writer killed while writing leaves
// nothing. Where the file system has no unnamed files, a named temporary is used. Every
// temporary is flock()ed by its writer for as long as it exists, so a later writer removes
// exactly those whose writer has gone.
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string_view>
#include <utility>

#include "system/file_replace.h"
#include "system/posix_io.h"

namespace scornsmith {
namespace {

// Temporary names do not grow with the target's name, so any name that fits fits with them.
constexpr std::string_view kTemporaryPrefix = ".scornsmith-";
constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr std::size_t kRandomLength = 8;
constexpr int kMaxLinks = 40;

std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

bool IsTemporaryName(std::string_view name) {
  return name.size() == kTemporaryPrefix.size() + kRandomLength + kTemporarySuffix.size() &&
         name.starts_with(kTemporaryPrefix) && name.ends_with(kTemporarySuffix);
}

std::string TemporaryName() {
  static constexpr char kDigits[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  thread_local std::mt19937_64 generator{std::random_device{}()};
  // The process id keeps a forked copy, which shares the generator's state, from the same names.
  std::uint64_t bits = generator() ^ static_cast<std::uint64_t>(::getpid());
  std::string name(kTemporaryPrefix);
  for (std::size_t i = 0; i < kRandomLength; ++i) {
    name.push_back(kDigits[bits % 36]);
    bits /= 36;
  }
  name += kTemporarySuffix;
  return name;
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Removes the temporaries in a directory that no writer holds any more.
void RemoveAbandonedTemporaries(int directory) {
  const int listing = ::openat(directory, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listing < 0) return;
  DIR* dir = ::fdopendir(listing);
  if (dir == nullptr) {
    ::close(listing);
    return;
  }
  while (const dirent* entry = ::readdir(dir)) {
    if (!IsTemporaryName(entry->d_name)) continue;
    const int fd =
        ::openat(directory, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat held {
    }, named{};
    // The name must still be the file whose lock was free: its writer may have renamed it
    // away and another may have taken the name meanwhile.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) &&
        ::fstatat(directory, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        SameFile(held, named)) {
      ::unlinkat(directory, entry->d_name, 0);
    }
    ::close(fd);
  }
  ::closedir(dir);
}

// Whether path lies in a directory of /proc, whose links (as /dev/stdout and /dev/fd/N lead to)
// name a process's open files, pipes included, rather than paths.
bool InProc(const std::string& path) {
  char* directory = ::realpath(DirectoryOf(path).c_str(), nullptr);
  if (directory == nullptr) return false;
  const bool inProc = std::string_view(directory).starts_with("/proc/");
  std::free(directory);
  return inProc;
}

// Whether the link (lstat's record of it) at path may be followed: see FindReplacementTarget.
bool MayFollow(const std::string& path, const struct stat& link) {
  struct stat directory {};
  if (::stat(DirectoryOf(path).c_str(), &directory) != 0) return false;
  const bool othersMayWrite = (directory.st_mode & (S_IWGRP | S_IWOTH)) != 0;
  if (othersMayWrite && (directory.st_mode & S_ISVTX) == 0) return false;
  return link.st_uid == ::geteuid() || link.st_uid == directory.st_uid;
}

// The file a replacement of path writes (see FindReplacementTarget); openFile is set, and target
// left at the link, when a link names an open file instead.
int Resolve(const std::string& path, std::string& target, bool& openFile,
            std::string* notFollowed) {
  target = path;
  openFile = false;
  for (int links = 0; links < kMaxLinks; ++links) {
    struct stat st {};
    if (::lstat(target.c_str(), &st) != 0) return errno == ENOENT ? 0 : errno;
    if (!S_ISLNK(st.st_mode)) return 0;
    if (InProc(target)) {
      openFile = true;
      return 0;
    }
    if (!MayFollow(target, st)) {
      if (notFollowed != nullptr) *notFollowed = target;
      return EPERM;
    }
    char buffer[PATH_MAX];
    const ssize_t length = ::readlink(target.c_str(), buffer, sizeof buffer);
    if (length < 0) return errno;
    if (static_cast<std::size_t>(length) == sizeof buffer) return ENAMETOOLONG;
    std::string link(buffer, static_cast<std::size_t>(length));
    if (!link.starts_with('/')) link.insert(0, DirectoryOf(target) + "/");
    target = std::move(link);
  }
  return ELOOP;
}

}  // namespace

int FindReplacementTarget(const std::string& path, std::string& target, std::string* notFollowed) {
  bool openFile = false;
  return Resolve(path, target, openFile, notFollowed);
}

std::string ReplacementTarget(const std::string& path) {
  std::string target;
  return FindReplacementTarget(path, target) == 0 ? target : path;
}

struct FileReplacement::State {
  ~State() {
    if (!temporaryName.empty()) ::unlinkat(directory, temporaryName.c_str(), 0);
    if (fd >= 0) ::close(fd);
    if (directory >= 0) ::close(directory);
  }

  // Opens a named temporary and locks it; the name is checked again under the lock, since a
  // writer cleaning up may have removed it before the lock was taken.
  int CreateNamed(mode_t mode) {
    for (int attempt = 0; attempt < 100; ++attempt) {
      const std::string name = TemporaryName();
      const int created =
          ::openat(directory, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
      if (created < 0) {
        if (errno == EEXIST) continue;
        return errno;
      }
      struct stat held {
      }, named{};
      if (::flock(created, LOCK_EX) == 0 && ::fstat(created, &held) == 0 &&
          ::fstatat(directory, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
          SameFile(held, named)) {
        fd = created;
        temporaryName = name;
        return 0;
      }
      ::close(created);
    }
    return EEXIST;
  }

  int CreateTemporary(mode_t mode) {
    if (::access("/proc/self/fd", X_OK) == 0) {
      fd = ::openat(directory, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
      if (fd >= 0) {
        unnamed = true;
        return ::flock(fd, LOCK_EX) == 0 ? 0 : errno;
      }
      // Old kernels and some file systems know no unnamed files.
      if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return errno;
    }
    return CreateNamed(mode);
  }

  // Gives the unnamed file a temporary name, still locked, ready to be renamed.
  int LinkUnnamed() {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
      const std::string name = TemporaryName();
      if (::linkat(AT_FDCWD, self.c_str(), directory, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        temporaryName = name;
        return 0;
      }
      if (errno != EEXIST) return errno;
    }
    return EEXIST;
  }

  int fd = -1;
  int directory = -1;
  bool direct = false;
  bool unnamed = false;
  std::string target;
  std::string temporaryName;
};

FileReplacement::FileReplacement() = default;

FileReplacement::~FileReplacement() = default;

int FileReplacement::Begin(const std::string& path) {
  inProgress.reset();
  auto state = std::make_unique<State>();
  if (path.empty()) return ENOENT;
  bool openFile = false;
  if (const int error = Resolve(path, state->target, openFile, nullptr)) return error;

  struct stat old {};
  const bool exists = ::stat(state->target.c_str(), &old) == 0;
  if (!exists && errno != ENOENT) return errno;
  if (exists) {
    if (S_ISDIR(old.st_mode)) return EISDIR;
    if (openFile || S_ISCHR(old.st_mode) || S_ISFIFO(old.st_mode)) {
      // A device or a pipe takes the bytes as they come; there is nothing to replace. An open
      // file (/dev/stdout sent to a file) is added to, as the shell's ">" or ">>" asked.
      state->fd = ::open(state->target.c_str(),
                         O_WRONLY | O_NOCTTY | O_CLOEXEC | (openFile ? O_APPEND : 0));
      if (state->fd < 0) return errno;
      state->direct = true;
      inProgress = std::move(state);
      return 0;
    }
    if (!S_ISREG(old.st_mode)) return EPERM;
    // The rename would replace a file that we may not write, so ask the file itself.
    const int probe = ::open(state->target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (probe < 0) return errno;
    ::close(probe);
  }

  state->directory = ::open(DirectoryOf(state->target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (state->directory < 0) return errno;
  RemoveAbandonedTemporaries(state->directory);
  if (const int error = state->CreateTemporary(exists ? (old.st_mode & 07777) : 0666)) {
    return error;
  }
  if (exists) {
    // Keep the old file's permissions (the create applied the umask) and, where we may give it
    // away, its owner; otherwise the new file is simply ours.
    if (::fchmod(state->fd, old.st_mode & 07777) != 0) return errno;
    if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
      [[maybe_unused]] const int owned = ::fchown(state->fd, old.st_uid, old.st_gid);
    }
  }
  inProgress = std::move(state);
  return 0;
}

int FileReplacement::Write(const char* bytes, std::size_t count) {
  if (!inProgress || inProgress->fd < 0) return EBADF;
  return WriteFully(inProgress->fd, bytes, count);
}

int FileReplacement::WriteFrom(int fd, off_t offset) {
  if (!inProgress || inProgress->fd < 0) return EBADF;
  // In the kernel where it can (no copy through this process), else a block at a time.
  for (;;) {
    const ssize_t copied = ::copy_file_range(fd, &offset, inProgress->fd, nullptr, 1 << 30, 0);
    if (copied == 0) return 0;
    if (copied < 0) {
      if (errno == EINTR) continue;
      // An output opened to append (EBADF) and other file systems take the plain copy.
      if (errno != EXDEV && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP &&
          errno != EBADF) {
        return errno;
      }
      break;
    }
  }
  char block[65536];
  for (;;) {
    const ssize_t got = ::pread(fd, block, sizeof block, offset);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return errno;
    if (got == 0) return 0;
    offset += got;
    if (const int error = WriteFully(inProgress->fd, block, static_cast<std::size_t>(got)))
      return error;
  }
}

int FileReplacement::Commit() {
  if (!inProgress || inProgress->fd < 0) return EBADF;
  State& state = *inProgress;
  if (state.direct) {
    const int fd = state.fd;
    state.fd = -1;
    return ::close(fd) == 0 ? 0 : errno;
  }
  if (::fsync(state.fd) != 0) return errno;
  if (state.unnamed) {
    if (const int error = state.LinkUnnamed()) return error;
  }
  // The temporary stays open, and so locked, until it has its final name.
  if (::renameat(state.directory, state.temporaryName.c_str(), AT_FDCWD, state.target.c_str()) !=
      0) {
    return errno;
  }
  state.temporaryName.clear();
  ::fsync(state.directory);
  inProgress.reset();
  return 0;
}

}  // namespace scornsmith
