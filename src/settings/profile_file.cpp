// POSIX file handling for the profile functions: flock on a side file, then the whole-file
// replace of files/file_replace.h.
#ifndef _WIN32

#include "settings/profile_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "files/file_replace.h"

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
  const std::string target = ReplacementTarget(path);

  FileDescriptor lock(::open((target + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666));
  if (!lock.IsOpen()) return false;
  while (::flock(lock.Get(), LOCK_EX) != 0) {
    if (errno != EINTR) return false;
  }

  // Read again under the lock: another writer may have replaced the file since the caller looked.
  std::string contents;
  FileReadResult read = ReadProfileFile(target, contents);
  if (read == FileReadResult::kFailed) return false;
  std::optional<std::string> current;
  if (read == FileReadResult::kRead) {
    // A file we may not write refuses every write, even one that would change nothing.
    if (!FileDescriptor(::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)).IsOpen()) {
      return false;
    }
    current = std::move(contents);
  }

  std::optional<std::string> updated = edit(current);
  if (!updated) return false;
  if (current ? *updated == *current : updated->empty()) return true;

  FileReplacement replacement;
  return replacement.Begin(target) == 0 &&
         replacement.Write(updated->data(), updated->size()) == 0 && replacement.Commit() == 0;
}

}  // namespace scornsmith

#endif  // _WIN32
