// The combination label: comma groups over the whole positive range, and the wrapped counts.
#include "engine/combination_label.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace scornsmith {
namespace {

TEST(CombinationLabelTest, FormatsCounts) {
  struct Case {
    std::int64_t count;
    const char* label;
  };
  const Case cases[] = {
      {0, "0 combinations available"},
      {999, "999 combinations available"},
      {1000, "1,000 combinations available"},
      {1007, "1,007 combinations available"},
      {1000000, "1,000,000 combinations available"},
      {1234567, "1,234,567 combinations available"},
      {3000000000, "3,000,000,000 combinations available"},
      {std::numeric_limits<std::int64_t>::max(),
       "9,223,372,036,854,775,807 combinations available"},
      // Negative counts show the low 16 bits as a signed 16-bit number, ungrouped.
      {-1, "-1 combinations available"},
      {-65536, "0 combinations available"},
      {-65535, "1 combinations available"},
      {-40000, "25536 combinations available"},
      {std::numeric_limits<std::int64_t>::min() + 0x8000, "-32768 combinations available"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    EXPECT_EQ(FormatCombinationLabel(c.count), c.label);
  }
}

}  // namespace
}  // namespace scornsmith
