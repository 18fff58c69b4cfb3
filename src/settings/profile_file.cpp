// POSIX file handling for the profile functions: flock on a side file, then the whole-file
// replace of files/file_replace.h.
#include "settings/profile_file.h"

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

#include "files/file_replace.h"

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

// Takes the exclusive lock on fd, waiting at most wait: 0, EWOULDBLOCK when another holds it
// that long, or the error. The wait is the system's own, which serves waiters in turn (polling
// would let a busy writer starve this one); it runs on a thread of its own so that it can be
// given up. A waiter given up takes the lock when it comes and lets it go at once.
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
    const std::function<std::optional<std::string>(const std::optional<std::string>&)>& edit,
    std::string* failure) {
  auto fail = [failure](const std::string& reason) {
    if (failure != nullptr) *failure = reason;
    return false;
  };
  auto failWithError = [&fail](int error) { return fail(std::strerror(error)); };
  const std::string target = ReplacementTarget(path);

  const std::string lockPath = target + ".lock";
  FileDescriptor lock(::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666));
  if (!lock.IsOpen()) return fail(lockPath + ": " + std::strerror(errno));
  if (const int error = LockWithin(lock.Get(), kProfileLockWait)) {
    if (error == EWOULDBLOCK) return fail("another program holds its lock (" + lockPath + ")");
    return failWithError(error);
  }

  // Read again under the lock: another writer may have replaced the file since the caller looked.
  std::string contents;
  FileReadResult read = ReadProfileFile(target, contents);
  if (read == FileReadResult::kFailed) {
    const int error = errno;
    struct stat st {};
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
  if (error == 0) error = replacement.Commit();
  return error == 0 || failWithError(error);
}

}  // namespace scornsmith
