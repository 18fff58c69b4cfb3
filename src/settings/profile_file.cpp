// POSIX file handling for the profile functions: flock on a side file, write to a temporary,
// fsync, rename, fsync of the directory.
#ifndef _WIN32

#include "settings/profile_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string_view>

namespace scornsmith {
namespace {

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd = -1) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() { Close(); }

  bool IsOpen() const { return fd_ >= 0; }
  int Get() const { return fd_; }
  // Closes now; false when close reports an error (a delayed write failure on some systems).
  bool Close() {
    if (fd_ < 0) return true;
    int result = ::close(fd_);
    fd_ = -1;
    return result == 0;
  }

 private:
  int fd_;
};

constexpr std::string_view kTemporaryInfix = ".tmp-";
constexpr std::size_t kTemporarySuffixLength = 8;

std::string DirectoryOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string BaseNameOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a write must replace: through a symbolic link to its target, so that the link stays.
std::string WriteTarget(const std::string& path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    if (char* resolved = ::realpath(path.c_str(), nullptr)) {
      std::string target(resolved);
      std::free(resolved);
      return target;
    }
  }
  return path;
}

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t written = ::write(fd, data.data(), data.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

std::string RandomSuffix() {
  static constexpr char kDigits[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  thread_local std::mt19937_64 generator{std::random_device{}()};
  // The process id keeps a forked copy, which shares the generator's state, from the same names.
  std::uint64_t bits = generator() ^ static_cast<std::uint64_t>(::getpid());
  std::string suffix;
  for (std::size_t i = 0; i < kTemporarySuffixLength; ++i) {
    suffix.push_back(kDigits[bits % 36]);
    bits /= 36;
  }
  return suffix;
}

FileDescriptor CreateTemporary(const std::string& prefix, mode_t mode, std::string& path) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    path = prefix + RandomSuffix();
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return FileDescriptor(fd);
  }
  return FileDescriptor();
}

// Only the lock holder creates temporary files, so any the holder finds were left by a writer
// that died before its rename.
void RemoveStaleTemporaries(const std::string& directory, const std::string& baseName) {
  DIR* dir = ::opendir(directory.c_str());
  if (!dir) return;
  std::string prefix = baseName + std::string(kTemporaryInfix);
  while (dirent* entry = ::readdir(dir)) {
    std::string_view name(entry->d_name);
    if (name.size() == prefix.size() + kTemporarySuffixLength && name.starts_with(prefix)) {
      ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
  }
  ::closedir(dir);
}

void SyncDirectory(const std::string& directory) {
  FileDescriptor dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.IsOpen()) ::fsync(dir.Get());
}

}  // namespace

FileReadResult ReadProfileFile(const std::string& path, std::string& contents) {
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!fd.IsOpen()) {
    return (errno == ENOENT || errno == ENOTDIR) ? FileReadResult::kMissing
                                                 : FileReadResult::kFailed;
  }
  struct stat st;
  if (::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode)) return FileReadResult::kFailed;
  contents.clear();
  contents.reserve(static_cast<std::size_t>(st.st_size));
  char buffer[65536];
  for (;;) {
    ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      return FileReadResult::kFailed;
    }
    if (got == 0) return FileReadResult::kRead;
    contents.append(buffer, static_cast<std::size_t>(got));
  }
}

bool UpdateProfileFile(
    const std::string& path,
    const std::function<std::optional<std::string>(const std::optional<std::string>&)>& edit) {
  const std::string target = WriteTarget(path);
  const std::string directory = DirectoryOf(target);

  FileDescriptor lock(::open((target + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666));
  if (!lock.IsOpen()) return false;
  while (::flock(lock.Get(), LOCK_EX) != 0) {
    if (errno != EINTR) return false;
  }
  RemoveStaleTemporaries(directory, BaseNameOf(target));

  // Read again under the lock: another writer may have replaced the file since the caller looked.
  std::string contents;
  FileReadResult read = ReadProfileFile(target, contents);
  if (read == FileReadResult::kFailed) return false;
  std::optional<std::string> current;
  struct stat st {};
  if (read == FileReadResult::kRead) {
    // The rename would replace a file we may not write, so ask the file itself first.
    FileDescriptor probe(::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
    if (!probe.IsOpen() || ::fstat(probe.Get(), &st) != 0) return false;
    current = std::move(contents);
  }

  std::optional<std::string> updated = edit(current);
  if (!updated) return false;
  if (current ? *updated == *current : updated->empty()) return true;

  std::string temporaryPath;
  FileDescriptor temporary = CreateTemporary(target + std::string(kTemporaryInfix),
                                             current ? (st.st_mode & 07777) : 0666, temporaryPath);
  if (!temporary.IsOpen()) return false;
  bool ok = true;
  if (current) {
    // Keep the old file's permissions (the create applied the umask) and, where we may give it
    // away, its owner; otherwise the new file is simply ours.
    ok = ::fchmod(temporary.Get(), st.st_mode & 07777) == 0;
    if (st.st_uid != ::geteuid() || st.st_gid != ::getegid()) {
      [[maybe_unused]] int owned = ::fchown(temporary.Get(), st.st_uid, st.st_gid);
    }
  }
  ok = ok && WriteAll(temporary.Get(), *updated) && ::fsync(temporary.Get()) == 0;
  ok = temporary.Close() && ok;
  ok = ok && ::rename(temporaryPath.c_str(), target.c_str()) == 0;
  if (!ok) {
    ::unlink(temporaryPath.c_str());
    return false;
  }
  SyncDirectory(directory);
  return true;
}

}  // namespace scornsmith

#endif  // _WIN32
