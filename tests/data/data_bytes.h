// Builds the bytes of a data file field by field, so that a test reads as the file it makes.
#pragma once

#include <cstdint>
#include <string>

#include "data/scramble.h"
#include "scornsmith/build_config.h"

namespace scornsmith::testing {

class DataBytes {
 public:
  DataBytes& U16(std::uint16_t v) {
    bytes += static_cast<char>(v & 0xFF);
    bytes += static_cast<char>(v >> 8);
    return *this;
  }
  DataBytes& U32(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes += static_cast<char>((v >> (8 * i)) & 0xFF);
    return *this;
  }
  DataBytes& I32(std::int32_t v) { return U32(static_cast<std::uint32_t>(v)); }
  DataBytes& Raw(const std::string& raw) {
    bytes += raw;
    return *this;
  }
  // A stored string with a one-byte length prefix: the word scrambled with the build's key.
  DataBytes& Word(const std::string& plain) {
    const std::string stored = EncodeListString(plain, build::kDataKey);
    bytes += static_cast<char>(stored.size());
    bytes += stored;
    return *this;
  }
  // A list record: key, count, words.
  template <typename... Words>
  DataBytes& List(std::uint32_t key, const Words&... words) {
    U32(key).I32(static_cast<std::int32_t>(sizeof...(words)));
    (Word(words), ...);
    return *this;
  }
  DataBytes& Header(std::int32_t lists) { return U16(3).I32(lists); }

  const std::string& Str() const { return bytes; }
  // The bytes cut to their first n.
  std::string Truncated(std::size_t n) const { return bytes.substr(0, n); }

 private:
  std::string bytes;
};

}  // namespace scornsmith::testing
