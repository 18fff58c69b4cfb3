// Formatting of the combination label.
#include "engine/combination_label.h"

#include <cstdio>
#include <string>

namespace scornsmith {

std::string FormatCombinationLabel(std::int64_t count) {
  constexpr char kSuffix[] = " combinations available";
  if (count < 0) {
    // -65537 has the low bits 0xFFFF and so shows as -1.
    const auto low = static_cast<std::int16_t>(static_cast<std::uint16_t>(count & 0xFFFF));
    return std::to_string(low) + kSuffix;
  }
  std::string groups;
  char group[8];
  // For 1234567 the passes prepend ",567" and then ",234", leaving 1 to lead without zero padding.
  while (count >= 1000) {
    std::snprintf(group, sizeof group, ",%03d", static_cast<int>(count % 1000));
    groups.insert(0, group);
    count /= 1000;
  }
  return std::to_string(count) + groups + kSuffix;
}

}  // namespace scornsmith
