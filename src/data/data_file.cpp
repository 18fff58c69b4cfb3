// POSIX file access for the data-file archive. Linux has no share modes: a read takes no lock,
// and a write never changes the old file in place but puts a finished copy in its place (see
// files/file_replace.h), so a reader sees either the old file or the new one, whole.
#include "data/data_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <string>

#include "files/file_replace.h"

namespace scornsmith {

namespace {

bool Fail(FileException* error, int code, const std::string& name) {
  if (error != nullptr) *error = FileException::FromSystemError(code, name);
  return false;
}

// Why an open file is no data file: a directory, or anything else but a regular file (a FIFO
// would block the reader, a device has no end). 0 for a regular file.
int NotADataFile(int fd, struct stat& info) {
  if (::fstat(fd, &info) != 0) return errno;
  if (S_ISDIR(info.st_mode)) return EISDIR;
  return S_ISREG(info.st_mode) ? 0 : EACCES;
}

}  // namespace

DataFile::~DataFile() { Close(); }

bool DataFile::Open(const std::string& name, Mode mode, FileException* error) {
  Close();
  if (name.empty()) return Fail(error, ENOENT, name);
  if (mode == Mode::read) {
    // Opened without waiting, so that a FIFO without a writer is refused, not waited for.
    const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return Fail(error, errno, name);
    struct stat info {};
    if (const int code = NotADataFile(fd, info)) {
      ::close(fd);
      return Fail(error, code, name);
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    fd_ = fd;
    size_ = info.st_size > 0 ? static_cast<std::uint64_t>(info.st_size) : 0;
  } else {
    auto replacement = std::make_unique<FileReplacement>();
    if (const int code = replacement->Begin(name)) return Fail(error, code, name);
    replacement_ = replacement.release();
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
  if (!replacement_) ThrowSystemError(EBADF);
  if (const int code = replacement_->Write(bytes, count)) ThrowSystemError(code);
  position_ += count;
  size_ = position_;
}

void DataFile::Commit() {
  if (mode_ != Mode::write || !replacement_) return;
  const int code = replacement_->Commit();
  delete replacement_;
  replacement_ = nullptr;
  if (code != 0) ThrowSystemError(code);
}

void DataFile::Close() {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  delete replacement_;
  replacement_ = nullptr;
}

void DataFile::ThrowSystemError(int error) const {
  throw FileException::FromSystemError(error, name_);
}

}  // namespace scornsmith
