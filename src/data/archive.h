// The archive encoding of the data file: little-endian integers and length-prefixed strings,
// read from or written to a file through a 4096-byte buffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/data_file.h"

namespace scornsmith {

class Archive {
 public:
  enum class Mode { load, store };
  static constexpr std::size_t kBufferSize = 4096;

  // The file must be open in the matching direction and outlive the archive.
  Archive(DataFile& dataFile, Mode direction);
  Archive(const Archive&) = delete;
  Archive& operator=(const Archive&) = delete;

  bool IsStoring() const { return mode == Mode::store; }
  const std::string& FileName() const { return file.Name(); }

  // Reads throw ArchiveException(endOfFile) when the file ends before the value is complete,
  // and FileException when the system refuses the read.
  std::uint8_t ReadU8();
  std::uint16_t ReadU16();
  std::uint32_t ReadU32();
  std::int32_t ReadI32() { return static_cast<std::int32_t>(ReadU32()); }
  // A string with its length prefix; wide text is converted to Windows-1252 up to its first
  // NUL. Only the first keep bytes of the text are kept, the rest read past, so a caller that
  // refuses a longer one learns of it from a size above its limit without holding the whole
  // string. A prefix that promises more bytes than a named file still holds ends with endOfFile
  // before anything is read; from a stream the bytes are read until they or the stream end.
  std::string ReadString(std::size_t keep = SIZE_MAX);
  // Bytes not yet read, buffered or still in the file; nothing for a stream, whose size is not
  // known.
  std::optional<std::uint64_t> Remaining() const;

  // Writes throw FileException when the system refuses them (a full disk, say).
  void WriteU8(std::uint8_t value);
  void WriteU16(std::uint16_t value);
  void WriteU32(std::uint32_t value);
  void WriteI32(std::int32_t value) { WriteU32(static_cast<std::uint32_t>(value)); }
  // A string with the shortest length prefix that holds its length.
  void WriteString(const std::string& bytes);
  // Writes out what is still buffered.
  void Flush();

 private:
  void ReadBytes(char* out, std::size_t count);
  // Reads count bytes a buffer at a time, handing each part to take.
  template <typename Take>
  void ReadParts(std::uint64_t count, Take take);
  void WriteBytes(const char* bytes, std::size_t count);
  std::uint64_t ReadLength();
  [[noreturn]] void ThrowEndOfFile() const;

  DataFile& file;
  Mode mode;
  std::vector<char> buffer;
  std::size_t position = 0;  // next byte of buffer to read
  std::size_t filled = 0;    // bytes of buffer holding data
};

}  // namespace scornsmith
