// XOR scrambling of the data file's strings and the escape pairs that keep 0x00 out of them.
#include "data/scramble.h"

#include <cstring>
#include <stdexcept>

namespace scornsmith {

namespace {

constexpr unsigned char kEscape = 0xAD;
constexpr unsigned char kEscapedZero = 0x10;
constexpr unsigned char kEscapedEscape = 0x11;

}  // namespace

void ScrambleText(char* buffer, std::int16_t length, const char* key) {
  const std::size_t keyLength = std::strlen(key);
  if (keyLength == 0) return;
  // The key position wraps by comparison: a division per byte dominated loading a file.
  std::size_t k = 0;
  for (std::int16_t j = 0; j < length; ++j) {
    buffer[j] = static_cast<char>(buffer[j] ^ key[k]);
    if (++k == keyLength) k = 0;
  }
}

std::size_t StoredLength(std::string_view plain, const char* key) {
  const std::size_t keyLength = std::strlen(key);
  std::size_t length = plain.size() + 1;
  if (keyLength == 0) return length + (plain.size() + 1);
  for (std::size_t j = 0; j <= plain.size(); ++j) {
    const char byte = j < plain.size() ? plain[j] : '\0';
    const auto scrambled = static_cast<unsigned char>(byte ^ key[j % keyLength]);
    if (scrambled == 0x00 || scrambled == kEscape) ++length;
  }
  return length;
}

std::string EncodeListString(std::string_view plain, const char* key) {
  if (plain.size() > kMaxListStringLength) {
    throw std::length_error("text longer than 32,766 bytes");
  }
  std::string scrambled(plain);
  scrambled.push_back('\0');
  ScrambleText(scrambled.data(), static_cast<std::int16_t>(scrambled.size()), key);
  std::string stored;
  stored.reserve(scrambled.size() + scrambled.size() / 8 + 1);
  for (const char c : scrambled) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == 0x00) {
      stored.push_back(static_cast<char>(kEscape));
      stored.push_back(static_cast<char>(kEscapedZero));
    } else if (byte == kEscape) {
      stored.push_back(static_cast<char>(kEscape));
      stored.push_back(static_cast<char>(kEscapedEscape));
    } else {
      stored.push_back(c);
    }
  }
  return stored;
}

void DecodeListStringInPlace(std::string& text, const char* key) {
  if (text.size() > kMaxListStringLength) {
    throw std::length_error("stored string longer than 32,766 bytes");
  }
  // One pass over the stored bytes, up to a stored 0x00: each escape pair is undone, the byte
  // unscrambled and written over the bytes already read (unescaping only ever shortens the
  // text), until the scrambled terminator. An escape byte with nothing after it stands for 0x00.
  const std::size_t keyLength = std::strlen(key);
  const std::size_t size = text.size();
  char* const bytes = text.data();
  std::size_t length = 0;
  std::size_t k = 0;
  for (std::size_t i = 0; i < size && bytes[i] != '\0'; ++i) {
    auto byte = static_cast<unsigned char>(bytes[i]);
    const bool last = byte == kEscape && (i + 1 == size || bytes[i + 1] == '\0');
    if (last) {
      byte = 0x00;
    } else if (byte == kEscape) {
      const auto next = static_cast<unsigned char>(bytes[++i]);
      byte = next == kEscapedZero ? 0x00 : next == kEscapedEscape ? kEscape : next;
    }
    if (keyLength != 0) {
      byte = static_cast<unsigned char>(byte ^ static_cast<unsigned char>(key[k]));
      if (++k == keyLength) k = 0;
    }
    if (byte == 0x00) break;
    bytes[length++] = static_cast<char>(byte);
    if (last) break;
  }
  text.resize(length);
}

std::string DecodeListString(std::string_view stored, const char* key) {
  if (stored.size() > kMaxListStringLength) {
    throw std::length_error("stored string longer than 32,766 bytes");
  }
  std::string text(stored);
  DecodeListStringInPlace(text, key);
  return text;
}

}  // namespace scornsmith
