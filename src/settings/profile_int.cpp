// The integer text of the profile file, apart from the file itself: the page's store reads and
// writes its options in the same form.
#include <cstdint>
#include <string>

#include "settings/profile_settings.h"

namespace scornsmith {

std::int32_t ParseProfileInt(const char* text) {
  auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (isSpace(*text)) ++text;
  bool negative = *text == '-';
  if (*text == '-' || *text == '+') ++text;
  std::uint32_t value = 0;
  for (; *text >= '0' && *text <= '9'; ++text) {
    value = value * 10u + static_cast<std::uint32_t>(*text - '0');
  }
  if (negative) value = 0u - value;
  return static_cast<std::int32_t>(value);
}

std::string FormatProfileInt(std::int32_t value) {
  // Through 64 bits, where the magnitude of INT32_MIN fits.
  return std::to_string(static_cast<std::int64_t>(value));
}

}  // namespace scornsmith
