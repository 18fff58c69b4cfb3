// Little-endian integers and length-prefixed strings over a buffered data file.
#include "data/archive.h"

#include <algorithm>
#include <cstring>

#include "data/code_page.h"
#include "data/exceptions.h"

namespace scornsmith {

namespace {

// Values pass through one buffer in either direction. On the read side everything goes through
// ReadParts, which refills the buffer from the file and hands out pieces; on the write side
// everything goes through WriteBytes, which empties the buffer when it is full. Both use filled,
// while position moves only when loading. After the last write Flush must run before the file is
// committed, because destroying an archive writes nothing.
constexpr std::uint8_t kLongLength = 0xFF;
constexpr std::uint16_t kWideMarker = 0xFFFE;
constexpr std::uint16_t kVeryLongLength = 0xFFFF;

// Converts UTF-16LE text, handed in parts, to Windows-1252 up to its first NUL character, keeping
// at most keep bytes; a character the code page cannot hold becomes '?'.
class WideToCodePage {
 public:
  explicit WideToCodePage(std::size_t keep) : keep(keep) {}

  // A part may end between the two bytes of a unit, so the first byte waits in low until the next
  // call: 0x41 ending one part and 0x00 starting the next still give 'A'.
  void Take(const char* bytes, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
      if (!odd) {
        low = static_cast<unsigned char>(bytes[i]);
        odd = true;
        continue;
      }
      odd = false;
      Unit(static_cast<char16_t>(low | (static_cast<unsigned char>(bytes[i]) << 8)));
    }
  }

  // The text, once every part was taken; a high surrogate left waiting becomes '?'.
  std::string Finish() {
    if (highSurrogate != 0) Put(highSurrogate);
    highSurrogate = 0;
    return std::move(text);
  }

 private:
  void Unit(char16_t unit) {
    // Units after the NUL are still taken but dropped, so the caller can read past the whole
    // string and stay aligned with the next value.
    if (ended) return;
    if (highSurrogate != 0) {
      const char32_t high = highSurrogate;
      highSurrogate = 0;
      if (unit >= 0xDC00 && unit <= 0xDFFF) {
        // A pair becomes one code point, and so one '?': 0xD83D and 0xDE00 give 0x10000 + 0xF400 +
        // 0x200 = 0x1F600.
        Put(0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00));
        return;
      }
      // The unit that failed to complete the pair is still handled below in its own right: 0xD800
      // followed by 'A' gives "?A".
      Put(high);
    }
    if (unit == 0) {
      ended = true;
    } else if (unit >= 0xD800 && unit <= 0xDBFF) {
      highSurrogate = unit;
    } else {
      Put(unit);
    }
  }

  void Put(char32_t c) {
    if (text.size() >= keep) return;
    const auto byte = CodePointToCp1252(c);
    text += byte ? static_cast<char>(*byte) : '?';
  }

  std::size_t keep;
  std::string text;
  unsigned low = 0;
  bool odd = false;  // low holds the first byte of a unit
  char16_t highSurrogate = 0;
  bool ended = false;  // the NUL was seen
};

}  // namespace

Archive::Archive(DataFile& dataFile, Mode direction)
    : file(dataFile), mode(direction), buffer(kBufferSize) {}

// The file's position runs ahead of what callers have consumed, so the unread part of the buffer
// is added back. In a 5000-byte file, after one ReadU8, that is 4095 buffered plus 904 in the
// file, 4999.
std::optional<std::uint64_t> Archive::Remaining() const {
  const auto size = file.Size();
  if (!size) return std::nullopt;
  const std::uint64_t inFile = *size > file.Position() ? *size - file.Position() : 0;
  return (filled - position) + inFile;
}

void Archive::ThrowEndOfFile() const {
  throw ArchiveException(ArchiveException::endOfFile, file.Name());
}

// Refills only when the buffer is used up and bytes are still wanted, so a count of 0 never
// touches the file. A value may straddle two fills: with 2 bytes left, a ReadU32 gets them as one
// part and the other 2 from the next fill. Parts already handed over stay consumed if the file
// then ends.
template <typename Take>
void Archive::ReadParts(std::uint64_t count, Take take) {
  while (count > 0) {
    if (position == filled) {
      filled = file.Read(buffer.data(), buffer.size());
      position = 0;
      if (filled == 0) ThrowEndOfFile();
    }
    const std::size_t part =
        static_cast<std::size_t>(std::min<std::uint64_t>(count, filled - position));
    take(buffer.data() + position, part);
    position += part;
    count -= part;
  }
}

void Archive::ReadBytes(char* out, std::size_t count) {
  std::size_t done = 0;
  ReadParts(count, [&](const char* part, std::size_t got) {
    std::memcpy(out + done, part, got);
    done += got;
  });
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
  // Each byte is widened before shifting; as a plain int, a top byte of 0x80 or more would be
  // shifted into the sign bit.
  return static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8) |
         (static_cast<std::uint32_t>(bytes[2]) << 16) |
         (static_cast<std::uint32_t>(bytes[3]) << 24);
}

// Decodes the character count that follows a wide marker, using the same one, three or seven byte
// forms as a narrow length.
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

std::string Archive::ReadString(std::size_t keep) {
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
      // The count becomes bytes, in 64 bits so that doubling a 32-bit count cannot overflow: FF FE
      // FF 03 announces 3 characters, 6 bytes.
      length = ReadLength() * 2;
    } else if (second == kVeryLongLength) {
      length = ReadU32();
    } else {
      length = second;
    }
  }
  // Refuse before reading: the file cannot hold what the prefix promises.
  if (const auto left = Remaining(); left && length > *left) ThrowEndOfFile();
  if (wide) {
    WideToCodePage text(keep);
    ReadParts(length, [&](const char* part, std::size_t count) { text.Take(part, count); });
    return text.Finish();
  }
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(length, keep)));
  ReadParts(length, [&](const char* part, std::size_t count) {
    // bytes never grows beyond keep, so the subtraction cannot wrap; once it is full, nothing is
    // appended but the remaining parts are still read past.
    bytes.append(part, std::min(count, keep - bytes.size()));
  });
  return bytes;
}

void Archive::WriteBytes(const char* bytes, std::size_t count) {
  while (count > 0) {
    // A buffer that has just become full is written only when another byte arrives, so even then
    // the last bytes wait for Flush.
    if (filled == buffer.size()) Flush();
    const std::size_t take = std::min(count, buffer.size() - filled);
    std::memcpy(buffer.data() + filled, bytes, take);
    filled += take;
    bytes += take;
    count -= take;
  }
}

void Archive::Flush() {
  // When loading, filled counts bytes read from the file, which must be neither written back nor
  // forgotten.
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

void Archive::WriteString(const std::string& bytes) {
  const std::size_t length = bytes.size();
  // Lengths equal to a marker must take the next longer form. 254 fits in one byte, 255 is written
  // FF FF 00, and 65534, which would read as the wide marker, is written FF FF FF FE FF 00 00.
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
