// Formatting of the combination count and its label.
#include "engine/combination_label.h"

#include <cstdio>
#include <limits>
#include <string>

namespace scornsmith {

namespace {

std::string Digits(std::uint64_t count, bool grouped) {
  if (!grouped) return std::to_string(count);
  std::string groups;
  char group[8];
  while (count >= 1000) {
    std::snprintf(group, sizeof group, ",%03u", static_cast<unsigned>(count % 1000));
    groups.insert(0, group);
    count /= 1000;
  }
  return std::to_string(count) + groups;
}

}  // namespace

std::string CombinationNumber(std::optional<std::uint64_t> count, bool grouped) {
  if (count) return Digits(*count, grouped);
  return "more than " + Digits(std::numeric_limits<std::uint64_t>::max(), grouped);
}

std::string FormatCombinationLabel(std::optional<std::uint64_t> count) {
  return CombinationNumber(count, true) + " combinations available";
}

}  // namespace scornsmith
