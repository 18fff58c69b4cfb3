// POSIX file access for the data-file archive. Linux has no share modes: a read takes no lock,
// and a write never changes the old file in place but renames a finished copy over it, so a
// reader sees either the old file or the new one, whole.
#include "data/data_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace scornsmith {

namespace {

std::string DirectoryOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

void SyncDirectory(const std::string& path) {
  const int fd = ::open(DirectoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

bool Fail(FileException* error, int code, const std::string& name) {
  if (error != nullptr) *error = FileException::FromSystemError(code, name);
  return false;
}

}  // namespace

DataFile::~DataFile() { Close(); }

bool DataFile::Open(const std::string& name, Mode mode, FileException* error) {
  Close();
  if (name.empty()) return Fail(error, ENOENT, name);
  if (mode == Mode::read) {
    const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Fail(error, errno, name);
    struct stat info {};
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
      const int code = S_ISDIR(info.st_mode) ? EISDIR : errno;
      ::close(fd);
      return Fail(error, code, name);
    }
    fd_ = fd;
    size_ = info.st_size > 0 ? static_cast<std::uint64_t>(info.st_size) : 0;
  } else {
    // The old file must be one we may replace, as an in-place write would require.
    struct stat info {};
    const bool exists = ::stat(name.c_str(), &info) == 0;
    if (exists && S_ISDIR(info.st_mode)) return Fail(error, EISDIR, name);
    if (exists && ::access(name.c_str(), W_OK) != 0) return Fail(error, errno, name);
    std::string temp = name + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return Fail(error, errno, name);
    ::fchmod(fd, exists ? (info.st_mode & 07777) : 0644);
    fd_ = fd;
    tempName_ = std::move(temp);
    size_ = 0;
  }
  mode_ = mode;
  name_ = name;
  position_ = 0;
  return true;
}

std::size_t DataFile::Read(char* out, std::size_t count) {
  std::size_t done = 0;
  while (done < count) {
    const ssize_t got = ::read(fd_, out + done, count - done);
    if (got < 0) {
      if (errno == EINTR) continue;
      ThrowSystemError(errno);
    }
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  position_ += done;
  return done;
}

void DataFile::Write(const char* bytes, std::size_t count) {
  std::size_t done = 0;
  while (done < count) {
    const ssize_t put = ::write(fd_, bytes + done, count - done);
    if (put < 0) {
      if (errno == EINTR) continue;
      ThrowSystemError(errno);
    }
    done += static_cast<std::size_t>(put);
  }
  position_ += done;
  size_ = position_;
}

void DataFile::Commit() {
  if (mode_ != Mode::write || fd_ < 0) return;
  if (::fsync(fd_) != 0) ThrowSystemError(errno);
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) ThrowSystemError(errno);
  if (::rename(tempName_.c_str(), name_.c_str()) != 0) ThrowSystemError(errno);
  tempName_.clear();
  SyncDirectory(name_);
}

void DataFile::Close() {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  if (!tempName_.empty()) {
    ::unlink(tempName_.c_str());
    tempName_.clear();
  }
}

void DataFile::ThrowSystemError(int error) const {
  throw FileException::FromSystemError(error, name_);
}

}  // namespace scornsmith
