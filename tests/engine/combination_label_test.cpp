// The combination label and number: comma groups over the whole unsigned 64-bit range, and the
// words for a count past it.
#include "engine/combination_label.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

namespace scornsmith {
namespace {

TEST(CombinationLabelTest, FormatsCounts) {
  constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
  struct Case {
    std::optional<std::uint64_t> count;
    const char* label;
    const char* plain;  // as the command line's list of styles prints it
  };
  const Case cases[] = {
      {0, "0 combinations available", "0"},
      {999, "999 combinations available", "999"},
      {1000, "1,000 combinations available", "1000"},
      {1007, "1,007 combinations available", "1007"},
      {1000000, "1,000,000 combinations available", "1000000"},
      {1234567, "1,234,567 combinations available", "1234567"},
      {3000000000, "3,000,000,000 combinations available", "3000000000"},
      {std::numeric_limits<std::int64_t>::max(), "9,223,372,036,854,775,807 combinations available",
       "9223372036854775807"},
      // Counts a signed 64-bit number cannot hold are grouped like any other.
      {std::uint64_t{1} << 63, "9,223,372,036,854,775,808 combinations available",
       "9223372036854775808"},
      {kMax, "18,446,744,073,709,551,615 combinations available", "18446744073709551615"},
      {std::nullopt, "more than 18,446,744,073,709,551,615 combinations available",
       "more than 18446744073709551615"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(FormatCombinationLabel(c.count), c.label);
    EXPECT_EQ(CombinationNumber(c.count, false), c.plain);
  }
}

}  // namespace
}  // namespace scornsmith
