// The bookkeeping of an open data file, the same on every system: its name, mode, size and
// position, and the failures thrown with the name; the system's calls are data_file_system.h's.
#include "data/data_file.h"

#include "data/data_file_system.h"

namespace scornsmith {

DataFile::~DataFile() { Close(); }

bool DataFile::Open(const std::string& name, Mode mode, FileException* error) {
  Close();
  std::uint64_t size = 0;
  const int code = name.empty() ? kFileNotFoundError : OpenSystemFile(name, mode, file_, size);
  if (code != 0) {
    if (error != nullptr) *error = FileException::FromSystemError(code, name);
    return false;
  }
  mode_ = mode;
  name_ = name;
  size_ = size;
  position_ = 0;
  return true;
}

std::size_t DataFile::Read(char* out, std::size_t count) {
  if (!file_) ThrowSystemError(kNoFileError);
  std::size_t got = 0;
  if (const int code = ReadSystemFile(*file_, out, count, got)) ThrowSystemError(code);
  position_ += got;
  return got;
}

void DataFile::Write(const char* bytes, std::size_t count) {
  if (!file_) ThrowSystemError(kNoFileError);
  if (const int code = WriteSystemFile(*file_, bytes, count)) ThrowSystemError(code);
  position_ += count;
  size_ = position_;
}

void DataFile::Commit() {
  if (mode_ != Mode::write || !file_) return;
  const int code = CommitSystemFile(*file_);
  file_.reset();
  if (code != 0) ThrowSystemError(code);
}

void DataFile::Close() { file_.reset(); }

void DataFile::ThrowSystemError(int error) const {
  throw FileException::FromSystemError(error, name_);
}

}  // namespace scornsmith
