// The label that shows a style's combination count, as every program prints it:
// "1,234,567 combinations available".
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace scornsmith {

// The count as a number: in groups of three digits with commas, whatever the locale, or plain;
// "more than 18,446,744,073,709,551,615" (or its plain digits) for a count past every 64-bit
// number (nothing, as CombinationCount gives it).
std::string CombinationNumber(std::optional<std::uint64_t> count, bool grouped);

// The label: the grouped number and " combinations available".
std::string FormatCombinationLabel(std::optional<std::uint64_t> count);

}  // namespace scornsmith
