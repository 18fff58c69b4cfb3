// The text rules every program prints by: control characters shown as '?', LF line ends, UTF-8.
#include "data/code_page.h"

#include <gtest/gtest.h>

#include <string>

namespace scornsmith {
namespace {

TEST(CodePageTest, PrintedFormShowsControlsAndEndsLinesWithLf) {
  struct Case {
    std::string stored;
    std::string printed;
  };
  const Case cases[] = {
      {"Thou a b c\r\n", "Thou a b c\n"},
      // A lone CR, an escape, DEL, a tab, and an LF and a CR LF of a word's own: one line.
      {"a\rb\x1B[2J\x7F\t\nc\r\nd\r\r\n", "a?b?[2J???c??d?\n"},
      // Windows-1252 letters and signs in UTF-8; the undefined bytes are C1 controls.
      {"caf\xE9 \x80 \x9F", "caf\xC3\xA9 \xE2\x82\xAC \xC5\xB8"},
      {"\x81\x8D\x8F\x90\x9D", "?????"},
      {std::string("nul\0end", 7), "nul?end"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.printed);
    EXPECT_EQ(PrintedForm(c.stored), c.printed);
  }
  EXPECT_EQ(WithoutControls("a\r\n\x01\xE9"), "a???\xE9") << "bytes are left in Windows-1252";
}

TEST(CodePageTest, WideTextHasOneCharacterPerByte) {
  EXPECT_EQ(Cp1252ToWide("caf\xE9 \x80\x9F \x81"), L"caf\u00E9 \u20AC\u0178 \u0081");
  EXPECT_EQ(Cp1252ToWide(""), L"");
}

}  // namespace
}  // namespace scornsmith
