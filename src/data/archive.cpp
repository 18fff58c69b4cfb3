// Little-endian integers and length-prefixed strings over a buffered data file.
#include "data/archive.h"

#include <algorithm>
#include <cstring>

#include "data/code_page.h"
#include "data/exceptions.h"

namespace scornsmith {

namespace {

// Moves integers and strings between callers and a DataFile through one buffer, least significant
// byte first. Every read ends in ReadBytes, which refills the buffer when it runs dry, and every
// write in WriteBytes, which empties it when full. The two directions share filled: loading counts
// the bytes available up to it, storing the bytes still to be written. The class has no destructor
// that flushes, so a storing caller must finish with Flush.
constexpr std::uint8_t kLongLength = 0xFF;
constexpr std::uint16_t kWideMarker = 0xFFFE;
constexpr std::uint16_t kVeryLongLength = 0xFFFF;

// Converts UTF-16LE text to Windows-1252 up to its first NUL character; a character the code
// page cannot hold becomes '?'.
std::string WideToCodePage(const std::string& bytes) {
  std::string result;
  const std::size_t units = bytes.size() / 2;
  auto unit = [&](std::size_t i) {
    // Going through unsigned char stops a byte of 0x80 or more from being sign-extended and
    // setting the high bits of the unit.
    return static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                 (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
  };
  for (std::size_t i = 0; i < units; ++i) {
    char32_t c = unit(i);
    if (c == 0) break;
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < units && unit(i + 1) >= 0xDC00 &&
        unit(i + 1) <= 0xDFFF) {
      // A surrogate pair is one character and so gives one output byte: D83D DE00 becomes 0x10000
      // + 0xF400 + 0x200 = 0x1F600. An unpaired surrogate goes on to the conversion as it is.
      c = 0x10000 + ((c - 0xD800) << 10) + (unit(i + 1) - 0xDC00);
      ++i;
    }
    const auto byte = CodePointToCp1252(c);
    result += byte ? static_cast<char>(*byte) : '?';
  }
  return result;
}

}  // namespace

Archive::Archive(DataFile& dataFile, Mode direction)
    : file(dataFile), mode(direction), buffer(kBufferSize) {}

std::uint64_t Archive::Remaining() const {
  // The comparison keeps the unsigned subtraction from wrapping if the position is at or past the
  // end.
  const std::uint64_t inFile = file.Size() > file.Position() ? file.Size() - file.Position() : 0;
  return (filled - position) + inFile;
}

void Archive::ThrowEndOfFile() const {
  throw ArchiveException(ArchiveException::endOfFile, file.Name());
}

void Archive::ReadBytes(char* out, std::size_t count) {
  while (count > 0) {
    if (position == filled) {
      filled = file.Read(buffer.data(), buffer.size());
      position = 0;
      // An empty read means the end of the file; bytes already copied to out stay there, but the
      // caller gets the exception instead of a value.
      if (filled == 0) ThrowEndOfFile();
    }
    const std::size_t take = std::min(count, filled - position);
    std::memcpy(out, buffer.data() + position, take);
    position += take;
    out += take;
    count -= take;
  }
}

std::uint8_t Archive::ReadU8() {
  char byte;
  ReadBytes(&byte, 1);
  return static_cast<std::uint8_t>(byte);
}

std::uint16_t Archive::ReadU16() {
  unsigned char bytes[2];
  ReadBytes(reinterpret_cast<char*>(bytes), 2);
  return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
}

std::uint32_t Archive::ReadU32() {
  unsigned char bytes[4];
  ReadBytes(reinterpret_cast<char*>(bytes), 4);
  return static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8) |
         (static_cast<std::uint32_t>(bytes[2]) << 16) |
         (static_cast<std::uint32_t>(bytes[3]) << 24);
}

// Reads the prefix inside a wide string: 05 is 5, FF 2C 01 is 300, and FF FF FF starts a 32-bit
// length. The 64-bit result leaves room for the caller to double even the largest of these.
std::uint64_t Archive::ReadLength() {
  const std::uint8_t first = ReadU8();
  if (first != kLongLength) return first;
  const std::uint16_t second = ReadU16();
  if (second == kWideMarker) {
    throw ArchiveException(ArchiveException::nestedWideString, file.Name());
  }
  if (second != kVeryLongLength) return second;
  return ReadU32();
}

std::string Archive::ReadString() {
  bool wide = false;
  std::uint64_t length;
  const std::uint8_t first = ReadU8();
  if (first != kLongLength) {
    length = first;
  } else {
    const std::uint16_t second = ReadU16();
    if (second == kWideMarker) {
      // A second prefix counts 16-bit characters; a marker inside it is outside the format.
      wide = true;
      // The count is in characters but the check and the read below work in bytes: FF FE FF 03
      // announces 3 characters, hence 6 bytes.
      length = ReadLength() * 2;
    } else if (second == kVeryLongLength) {
      length = ReadU32();
    } else {
      length = second;
    }
  }
  // Refuse before allocating: the file cannot hold what the prefix promises.
  if (length > Remaining()) ThrowEndOfFile();
  std::string bytes(static_cast<std::size_t>(length), '\0');
  ReadBytes(bytes.data(), bytes.size());
  return wide ? WideToCodePage(bytes) : bytes;
}

void Archive::WriteBytes(const char* bytes, std::size_t count) {
  while (count > 0) {
    // Flushing waits until more bytes arrive, so a buffer filled exactly to the end stays
    // unwritten until the next write or Flush.
    if (filled == buffer.size()) Flush();
    const std::size_t take = std::min(count, buffer.size() - filled);
    std::memcpy(buffer.data() + filled, bytes, take);
    filled += take;
    bytes += take;
    count -= take;
  }
}

void Archive::Flush() {
  // When loading, filled marks unread data, so Flush must leave it alone.
  if (IsStoring() && filled > 0) {
    file.Write(buffer.data(), filled);
    filled = 0;
  }
}

void Archive::WriteU8(std::uint8_t value) {
  const char byte = static_cast<char>(value);
  WriteBytes(&byte, 1);
}

void Archive::WriteU16(std::uint16_t value) {
  const char bytes[2] = {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
  WriteBytes(bytes, 2);
}

void Archive::WriteU32(std::uint32_t value) {
  const char bytes[4] = {static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF),
                         static_cast<char>((value >> 16) & 0xFF), static_cast<char>(value >> 24)};
  WriteBytes(bytes, 4);
}

// Lengths equal to a marker move to the next longer form, or the reader would mistake them for it:
// 254 takes one byte, 255 is written as FF FF 00, and 65534 already needs the 32-bit form.
void Archive::WriteString(const std::string& bytes) {
  const std::size_t length = bytes.size();
  if (length < kLongLength) {
    WriteU8(static_cast<std::uint8_t>(length));
  } else if (length < kWideMarker) {
    WriteU8(kLongLength);
    WriteU16(static_cast<std::uint16_t>(length));
  } else {
    WriteU8(kLongLength);
    WriteU16(kVeryLongLength);
    WriteU32(static_cast<std::uint32_t>(length));
  }
  WriteBytes(bytes.data(), length);
}

}  // namespace scornsmith
