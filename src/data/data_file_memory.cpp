// The data file's access where files are bytes in memory (data/memory_files.h): reading takes
// the bytes put under the name; writing is refused, as there is nowhere to keep a file.
#include <algorithm>
#include <cerrno>
#include <map>
#include <string>
#include <utility>

#include "data/data_file.h"
#include "data/memory_files.h"

namespace scornsmith {

namespace {

// One map from name to bytes serves every DataFile. Opening checks that the name is present and
// notes its size; each read then looks the name up again and copies from the current position.
// Bytes must therefore be put before the file is opened, and removing them while it is open makes
// the next read throw.
std::map<std::string, std::string>& MemoryFiles() {
  static std::map<std::string, std::string> files;
  return files;
}

bool Fail(FileException* error, int code, const std::string& name) {
  if (error != nullptr) *error = FileException::FromSystemError(code, name);
  return false;
}

}  // namespace

void PutMemoryFile(const std::string& name, std::string bytes) {
  MemoryFiles()[name] = std::move(bytes);
}

void RemoveMemoryFile(const std::string& name) { MemoryFiles().erase(name); }

DataFile::~DataFile() { Close(); }

bool DataFile::Open(const std::string& name, Mode mode, FileException* error) {
  Close();
  // Refused before the lookup, so writing fails with EACCES whether or not the name exists.
  if (mode == Mode::write) return Fail(error, EACCES, name);
  const auto found = MemoryFiles().find(name);
  if (name.empty() || found == MemoryFiles().end()) return Fail(error, ENOENT, name);
  mode_ = mode;
  name_ = name;
  size_ = found->second.size();
  position_ = 0;
  return true;
}

std::size_t DataFile::Read(char* out, std::size_t count) {
  const auto found = MemoryFiles().find(name_);
  if (found == MemoryFiles().end()) ThrowSystemError(EBADF);
  const std::string& bytes = found->second;
  // At the end this is 0, which the archive takes as the end of the file: 10 bytes read with a
  // count of 4096 give 10, then 0.
  const std::size_t done =
      position_ < bytes.size() ? std::min<std::size_t>(count, bytes.size() - position_) : 0;
  std::copy_n(bytes.data() + position_, done, out);
  position_ += done;
  return done;
}

void DataFile::Write(const char*, std::size_t) { ThrowSystemError(EBADF); }

// Has nothing to finish, as Open never succeeds for writing.
void DataFile::Commit() {}

void DataFile::Close() { name_.clear(); }

void DataFile::ThrowSystemError(int error) const {
  throw FileException::FromSystemError(error, name_);
}

}  // namespace scornsmith
