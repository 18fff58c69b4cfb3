// POSIX file access for the data-file archive. Linux has no share modes: a read takes no lock,
// and a write never changes the old file in place but puts a finished copy in its place (see
// file_replace.h), so a reader sees either the old file or the new one, whole.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <string>

#include "system/file.h"
#include "system/file_replace.h"
#include "system/posix_io.h"
#include "system/standard_streams.h"

namespace scornsmith {

struct SystemFile {
  int fd = -1;                                   // reading, or a standard stream
  bool stream = false;                           // fd is a standard stream, not ours to close
  std::unique_ptr<FileReplacement> replacement;  // writing a named file
};

void SystemFileCloser::operator()(SystemFile* file) const {
  if (file->fd >= 0 && !file->stream) ::close(file->fd);
  delete file;
}

const int kFileNotFoundError = ENOENT;
const int kNoFileError = EBADF;

namespace {

// Why an open file is no data file: a directory, or anything else but a regular file (a FIFO
// would block the reader, a device has no end). 0 for a regular file.
int NotADataFile(int fd, struct stat& info) {
  if (::fstat(fd, &info) != 0) return errno;
  if (S_ISDIR(info.st_mode)) return EISDIR;
  return S_ISREG(info.st_mode) ? 0 : EACCES;
}

}  // namespace

int OpenSystemFile(const std::string& name, FileMode mode, SystemFilePointer& file,
                   std::uint64_t& size) {
  SystemFilePointer opened(new SystemFile);
  if (mode == FileMode::read) {
    // Opened without waiting, so that a FIFO without a writer is refused, not waited for.
    opened->fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (opened->fd < 0) return errno;
    struct stat info {};
    if (const int code = NotADataFile(opened->fd, info)) return code;
    ::fcntl(opened->fd, F_SETFL, ::fcntl(opened->fd, F_GETFL) & ~O_NONBLOCK);
    size = info.st_size > 0 ? static_cast<std::uint64_t>(info.st_size) : 0;
  } else {
    opened->replacement = std::make_unique<FileReplacement>();
    if (const int code = opened->replacement->Begin(name)) return code;
    size = 0;
  }
  file = std::move(opened);
  return 0;
}

int OpenStandardStream(FileMode mode, SystemFilePointer& file) {
  const int fd = mode == FileMode::read ? STDIN_FILENO : STDOUT_FILENO;
  if (StandardStreamWasClosed(fd)) return EBADF;
  file.reset(new SystemFile{fd, true, nullptr});
  return 0;
}

int ReadSystemFile(SystemFile& file, char* out, std::size_t count, std::size_t& got) {
  return ReadFully(file.fd, out, count, got);
}

int WriteSystemFile(SystemFile& file, const char* bytes, std::size_t count) {
  if (file.stream) return WriteStandardOutput(bytes, count);
  return file.replacement ? file.replacement->Write(bytes, count) : EBADF;
}

int CommitSystemFile(SystemFile& file) {
  if (!file.replacement) return 0;
  const int code = file.replacement->Commit();
  file.replacement.reset();
  return code;
}

}  // namespace scornsmith
