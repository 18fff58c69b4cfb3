// POSIX file handling for the profile functions: flock on a side file, then the whole-file
// replace of system/file_replace.h.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <future>
#include <memory>
#include <thread>

#include "system/file_replace.h"
#include "system/profile_file.h"

namespace scornsmith {
namespace {

class FileDescriptor {
 public:
  explicit FileDescriptor(int descriptor = -1) : fd(descriptor) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() { Close(); }

  bool IsOpen() const { return fd >= 0; }
  int Get() const { return fd; }
  void Reset(int descriptor) {
    Close();
    fd = descriptor;
  }
  // Closes now; false when close reports an error (a delayed write failure on some systems).
  bool Close() {
    if (fd < 0) return true;
    int result = ::close(fd);
    fd = -1;
    return result == 0;
  }

 private:
  int fd;
};

// Set while a waiter that gave up is still queued for a lock, so that a holder that never lets
// go (a copy stopped with Ctrl+Z) costs one waiting thread, not one for every write.
std::atomic<bool> abandonedWaiter{false};

}  // namespace

// The wait is the system's own, which serves waiters in turn (polling would let a busy writer
// starve this one); it runs on a thread of its own so that it can be given up. A waiter given up
// takes the lock when it comes and lets it go at once.
int LockWithin(int fd, std::chrono::milliseconds wait) {
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return 0;
  if (errno != EWOULDBLOCK) return errno;
  if (abandonedWaiter) return EWOULDBLOCK;
  // The lock belongs to the open file, which the duplicate shares with fd.
  const int shared = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
  if (shared < 0) return errno;
  auto result = std::make_shared<std::promise<int>>();
  std::future<int> locked = result->get_future();
  std::thread([shared, result] {
    int error = 0;
    while (::flock(shared, LOCK_EX) != 0) {
      if (errno != EINTR) {
        error = errno;
        break;
      }
    }
    result->set_value(error);
    ::close(shared);
  }).detach();
  if (locked.wait_for(wait) == std::future_status::ready) return locked.get();
  abandonedWaiter = true;
  // Once the waiter is through, the lock is let go with the last descriptor of the open file.
  std::thread([locked = std::move(locked)]() mutable {
    locked.wait();
    abandonedWaiter = false;
  }).detach();
  return EWOULDBLOCK;
}

namespace {

// Reads fd, a regular file of size bytes, to its end, or to the end of the whole lines that
// headDecides accepts; whole says which. headDecides is asked at doubling sizes, so a file it
// never accepts costs about twice its parsing.
bool ReadHead(int fd, off_t size, std::string& contents, const HeadTest& headDecides, bool& whole) {
  contents.clear();
  whole = true;
  std::size_t ask = 65536;
  if (!headDecides) contents.reserve(static_cast<std::size_t>(size));
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (got == 0) return true;
    contents.append(buffer, static_cast<std::size_t>(got));
    if (!headDecides || contents.size() < ask) continue;
    ask = contents.size() * 2;
    const std::size_t lastLine = contents.rfind('\n');
    if (lastLine != std::string::npos &&
        headDecides(std::string_view(contents).substr(0, lastLine + 1))) {
      contents.resize(lastLine + 1);
      whole = false;
      return true;
    }
  }
}

// Opens the regular file at path to read it (see ReadProfileFile), or gives the result that
// stands in for it.
FileReadResult OpenToRead(const std::string& path, FileDescriptor& fd, struct stat& st,
                          std::string* failure) {
  std::string target;
  std::string notFollowed;
  if (FindReplacementTarget(path, target, &notFollowed) == EPERM && !notFollowed.empty()) {
    if (failure != nullptr) *failure = notFollowed + ": " + kLinkNotFollowed;
    return FileReadResult::kFailed;
  }
  auto failWith = [&](const char* cause) {
    if (failure != nullptr) *failure = path + ": " + cause;
    return FileReadResult::kFailed;
  };
  fd.Reset(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!fd.IsOpen()) {
    if (errno == ENOENT || errno == ENOTDIR) return FileReadResult::kMissing;
    return failWith(std::strerror(errno));
  }
  if (::fstat(fd.Get(), &st) != 0) return failWith(std::strerror(errno));
  if (S_ISDIR(st.st_mode)) return failWith(std::strerror(EISDIR));
  if (!S_ISREG(st.st_mode)) return failWith("not a regular file");
  return FileReadResult::kRead;
}

}  // namespace

FileReadResult ReadProfileFile(const std::string& path, std::string& contents,
                               const HeadTest& headDecides, std::string* failure) {
  FileDescriptor fd;
  struct stat st {};
  const FileReadResult opened = OpenToRead(path, fd, st, failure);
  if (opened != FileReadResult::kRead) return opened;
  bool whole = true;
  if (ReadHead(fd.Get(), st.st_size, contents, headDecides, whole)) return FileReadResult::kRead;
  if (failure != nullptr) *failure = path + ": " + std::strerror(errno);
  return FileReadResult::kFailed;
}

bool UpdateProfileFile(
    const std::string& path,
    const std::function<std::optional<std::string>(const std::optional<std::string>&)>& edit,
    std::string* failure, const HeadTest& headDecides) {
  auto fail = [failure](const std::string& reason) {
    if (failure != nullptr) *failure = reason;
    return false;
  };
  auto failWithError = [&fail](int error) { return fail(std::strerror(error)); };
  std::string target;
  std::string notFollowed;
  if (const int error = FindReplacementTarget(path, target, &notFollowed)) {
    return notFollowed.empty() ? failWithError(error) : fail(notFollowed + ": " + kLinkNotFollowed);
  }

  // Not through a link: one planted as the lock would have the file it names created.
  const std::string lockPath = target + ".lock";
  FileDescriptor lock(::open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666));
  if (!lock.IsOpen()) return fail(lockPath + ": " + std::strerror(errno));
  if (const int error = LockWithin(lock.Get(), kProfileLockWait)) {
    if (error == EWOULDBLOCK) return fail("another program holds its lock (" + lockPath + ")");
    return failWithError(error);
  }

  // Read again under the lock: another writer may have replaced the file since the caller looked.
  FileDescriptor file;
  struct stat st {};
  std::string contents;
  FileReadResult read = OpenToRead(target, file, st, nullptr);
  bool whole = true;
  if (read == FileReadResult::kRead &&
      !ReadHead(file.Get(), st.st_size, contents, headDecides, whole)) {
    read = FileReadResult::kFailed;
  }
  if (read == FileReadResult::kFailed) {
    const int error = errno;
    if (::stat(target.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
      return S_ISDIR(st.st_mode) ? failWithError(EISDIR) : fail("not a regular file");
    }
    return failWithError(error);
  }
  std::optional<std::string> current;
  if (read == FileReadResult::kRead) {
    // A file we may not write refuses every write, even one that would change nothing.
    if (!FileDescriptor(::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)).IsOpen()) {
      return failWithError(errno);
    }
    current = std::move(contents);
  }

  std::optional<std::string> updated = edit(current);
  if (!updated) return fail("the name or value cannot be written");
  if (current ? *updated == *current : updated->empty()) return true;

  FileReplacement replacement;
  int error = replacement.Begin(target);
  if (error == 0) error = replacement.Write(updated->data(), updated->size());
  if (error == 0 && !whole) {
    error = replacement.WriteFrom(file.Get(), static_cast<off_t>(current->size()));
  }
  if (error == 0) error = replacement.Commit();
  return error == 0 || failWithError(error);
}

}  // namespace scornsmith
