// The text box's form of a shown text.
#include "ui/wx_text.h"

#include <gtest/gtest.h>

namespace scornsmith::testing {
namespace {

TEST(WxText, DisplayTextBreaksLinesAtLfOnly) {
  struct Case {
    const char* text;
    const wchar_t* shown;
  };
  const Case cases[] = {
      {"", L""},
      {"Thou knave\r\n", L"Thou knave\n"},
      {"May a\r\nMay b\r\n", L"May a\nMay b\n"},
      // Only a CR directly before an LF goes; any other stays as it is.
      {"lone\rcarriage\r", L"lone\rcarriage\r"},
      {"\r\r\n\n", L"\r\n\n"},
      {"caf\xE9 \x80\x9F\x81\r\n", L"caf\u00E9 \u20AC\u0178\u0081\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(DisplayText(c.text), wxString(c.shown));
  }
}

}  // namespace
}  // namespace scornsmith::testing
