// The label that shows a style's combination count, as both programs print it:
// "1,234,567 combinations available".
#pragma once

#include <cstdint>
#include <string>

namespace scornsmith {

// Groups the digits in threes with commas, whatever the locale. A negative count (a product of
// list sizes that wrapped) is shown ungrouped as its low 16 bits read as a signed 16-bit number.
std::string FormatCombinationLabel(std::int64_t count);

}  // namespace scornsmith
