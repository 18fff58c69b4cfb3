// The rule of the count field: what its text reads as, and what the user is told when it reads
// as no count the program takes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace scornsmith {

// Reads an integer as the count field's exchange does: blanks and tabs around it, one optional
// sign, decimal digits, within the signed 16-bit range. Nothing for anything else.
std::optional<std::int16_t> ParseCountText(const std::string& text);

struct CountReading {
  // The number read, also when out of range; nothing when the text is no number.
  std::optional<std::int16_t> value;
  // Why the count is refused; empty when it is taken.
  std::string message;
};

// The count field's text read and checked against the count's range in the options table.
CountReading ReadCountText(const std::string& text);

}  // namespace scornsmith
