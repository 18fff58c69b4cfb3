// A file opened for the data-file archive: a named file, or a standard stream as it stands.
// Reading opens a regular file as it is; writing replaces the file whole (system/file_replace.h)
// only when everything was written. The system's calls are system/file.h's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "data/exceptions.h"
#include "system/file.h"

namespace scornsmith {

// The names a standard stream goes by where a file's name would stand.
inline constexpr char kStandardInputName[] = "standard input";
inline constexpr char kStandardOutputName[] = "standard output";

class DataFile {
 public:
  using Mode = FileMode;

  DataFile() = default;
  DataFile(const DataFile&) = delete;
  DataFile& operator=(const DataFile&) = delete;
  ~DataFile();  // closes the file; an unfinished write is discarded

  // Opens name (a bare name is looked up in the current directory). Reading takes only a
  // regular file; writing also goes straight into a device or FIFO. On failure fills error,
  // when given, with the cause, the system error and the name exactly as passed.
  bool Open(const std::string& fileName, Mode openMode, FileException* error);
  // Opens standard input for reading or standard output for writing, named kStandardInputName
  // or kStandardOutputName. Reading one takes no more of it than is asked for, a buffer at a
  // time; its size is not known.
  bool OpenStandardStream(Mode openMode, FileException* error);
  // Reads up to count bytes; returns how many were read, 0 at the end of the file.
  std::size_t Read(char* out, std::size_t count);
  void Write(const char* bytes, std::size_t count);
  // Finishes a write: the new contents take the old file's place. Throws FileException on
  // failure, leaving the old file as it was.
  void Commit();
  void Close();

  const std::string& Name() const { return name; }
  // The size of a named file when it was opened; nothing for a stream.
  std::optional<std::uint64_t> Size() const { return size; }
  std::uint64_t Position() const { return position; }

 private:
  [[noreturn]] void ThrowSystemError(int error) const;

  SystemFilePointer file;
  Mode mode = Mode::read;
  std::string name;
  std::optional<std::uint64_t> size;
  std::uint64_t position = 0;
};

}  // namespace scornsmith
