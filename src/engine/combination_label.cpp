// Formatting of the combination count and its label.
#include "engine/combination_label.h"

#include <cstddef>
#include <limits>
#include <string>

namespace scornsmith {

namespace {

// The digits, with a comma before each group of three from the right when grouped. (No printf:
// it is the one use of it in the page's module, and would be most of the code it adds.)
std::string Digits(std::uint64_t count, bool grouped) {
  std::string digits = std::to_string(count);
  if (grouped) {
    for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, 1, ',');
  }
  return digits;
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
