// A file opened for the data-file archive. Reading opens a regular file as it is; writing
// replaces the file whole (files/file_replace.h) only when everything was written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "data/exceptions.h"

namespace scornsmith {

// The system's side of an open file, defined by each system's file (data_file_system.h); closing
// it discards an unfinished write.
struct SystemFile;
struct SystemFileCloser {
  void operator()(SystemFile* file) const;
};
using SystemFilePointer = std::unique_ptr<SystemFile, SystemFileCloser>;

class DataFile {
 public:
  enum class Mode { read, write };

  DataFile() = default;
  DataFile(const DataFile&) = delete;
  DataFile& operator=(const DataFile&) = delete;
  ~DataFile();  // closes the file; an unfinished write is discarded

  // Opens name (a bare name is looked up in the current directory). Reading takes only a
  // regular file; writing also goes straight into a device or FIFO. On failure fills error,
  // when given, with the cause, the system error and the name exactly as passed.
  bool Open(const std::string& fileName, Mode openMode, FileException* error);
  // Reads up to count bytes; returns how many were read, 0 at the end of the file.
  std::size_t Read(char* out, std::size_t count);
  void Write(const char* bytes, std::size_t count);
  // Finishes a write: the new contents take the old file's place. Throws FileException on
  // failure, leaving the old file as it was.
  void Commit();
  void Close();

  const std::string& Name() const { return name; }
  std::uint64_t Size() const { return size; }
  std::uint64_t Position() const { return position; }

 private:
  [[noreturn]] void ThrowSystemError(int error) const;

  SystemFilePointer file;
  Mode mode = Mode::read;
  std::string name;
  std::uint64_t size = 0;
  std::uint64_t position = 0;
};

}  // namespace scornsmith
