// The scrambling of the strings in the data file: XOR with a repeated key, then escaping so
// that no stored byte is 0x00.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace scornsmith {

// The longest plain text (and stored string) the scrambling handles: its count with the
// terminator must fit a signed 16-bit number.
inline constexpr std::size_t kMaxListStringLength = 32766;

// The most words a data file may hold in all its lists together. A word costs the store a
// string object, some 16 times its smallest stored form (2 bytes), so the limit keeps the memory
// that a file made to exhaust it can claim to some 40 MB beyond twice the file's size.
inline constexpr std::size_t kMaxDataFileWords = std::size_t{1} << 20;
// The most lists a data file may hold, for the same reason: an empty list costs the store an
// entry, some 10 times its 8 bytes in the file.
inline constexpr std::size_t kMaxDataFileLists = std::size_t{1} << 20;

// XORs length bytes of buffer with the repeated NUL-terminated key; the same call undoes it.
void ScrambleText(char* buffer, std::int16_t length, const char* key);

// The stored form of plain: the text and its terminator, scrambled, then escaped. Throws
// std::length_error for a text longer than kMaxListStringLength.
std::string EncodeListString(std::string_view plain, const char* key);

// How many bytes EncodeListString makes of plain: the text and its terminator, plus one for
// each scrambled byte that needs an escape pair. Any length of plain is counted.
std::size_t StoredLength(std::string_view plain, const char* key);

// The plain text of a stored string. Throws std::length_error for a stored string longer than
// kMaxListStringLength.
std::string DecodeListString(std::string_view stored, const char* key);
// The same, turning the stored string it is given into its plain text without a copy.
void DecodeListStringInPlace(std::string& text, const char* key);

}  // namespace scornsmith
