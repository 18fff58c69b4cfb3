// The bookkeeping of an open data file, the same on every system: its name, mode, size and
// position, and the failures thrown with the name.
#include "data/data_file.h"

namespace scornsmith {

// Holds at most one open system file and passes reads and writes to it, turning nonzero error
// codes into a FileException that carries the name. Both opening calls first close the previous
// file and set the bookkeeping only on success. A write has to end with Commit, since Close merely
// releases the file.
DataFile::~DataFile() { Close(); }

bool DataFile::Open(const std::string& fileName, Mode openMode, FileException* error) {
  Close();
  std::uint64_t length = 0;
  const int code =
      fileName.empty() ? kFileNotFoundError : OpenSystemFile(fileName, openMode, file, length);
  if (code != 0) {
    if (error != nullptr) *error = FileException::FromSystemError(code, fileName);
    return false;
  }
  mode = openMode;
  name = fileName;
  size = length;
  position = 0;
  return true;
}

bool DataFile::OpenStandardStream(Mode openMode, FileException* error) {
  Close();
  const std::string streamName = openMode == Mode::read ? kStandardInputName : kStandardOutputName;
  if (const int code = scornsmith::OpenStandardStream(openMode, file)) {
    if (error != nullptr) *error = FileException::FromSystemError(code, streamName);
    return false;
  }
  mode = openMode;
  name = streamName;
  size.reset();
  position = 0;
  return true;
}

std::size_t DataFile::Read(char* out, std::size_t count) {
  if (!file) ThrowSystemError(kNoFileError);
  std::size_t got = 0;
  if (const int code = ReadSystemFile(*file, out, count, got)) ThrowSystemError(code);
  position += got;
  return got;
}

void DataFile::Write(const char* bytes, std::size_t count) {
  if (!file) ThrowSystemError(kNoFileError);
  if (const int code = WriteSystemFile(*file, bytes, count)) ThrowSystemError(code);
  position += count;
  // A stream has no size and keeps none; for a named file the size follows the bytes written.
  if (size) size = position;
}

void DataFile::Commit() {
  if (mode != Mode::write || !file) return;
  const int code = CommitSystemFile(*file);
  // Released before the code is checked, so the file is closed even when Commit throws, and a
  // second Commit does nothing.
  file.reset();
  if (code != 0) ThrowSystemError(code);
}

void DataFile::Close() { file.reset(); }

void DataFile::ThrowSystemError(int error) const {
  throw FileException::FromSystemError(error, name);
}

}  // namespace scornsmith
