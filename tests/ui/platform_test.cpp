// Text at the toolkit's edge, the desktop clipboard, and the wait cursor's pairing.
#include <gtest/gtest.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>

#include <stdexcept>

#include "support/recording_platform.h"
#include "ui/controls/wx_text.h"
#include "ui/platform/desktop_platform.h"
#include "window_test.h"

namespace scornsmith::testing {
namespace {

// The code page keeps most Latin letters at their own numbers, as with E9, but puts other
// characters at 80 to 9F: byte 80 is the euro sign, U+20AC.
TEST(WxText, ConvertsEveryCodePageByteAndBack) {
  EXPECT_EQ(ToWx("caf\xE9 \x80 \x9F"), wxString(L"caf\u00E9 \u20AC \u0178"));
  // The five bytes the code page leaves undefined stay themselves instead of emptying the text.
  EXPECT_EQ(ToWx("a\x81\x8D\x8F\x90\x9D"), wxString(L"a\u0081\u008D\u008F\u0090\u009D"));
  // Starts at 1, leaving out the null byte. Equal lengths show that no byte is dropped or widened,
  // and the way back must give the same 255 bytes.
  std::string every;
  for (int b = 1; b < 256; ++b) every.push_back(static_cast<char>(b));
  EXPECT_EQ(ToWx(every).length(), every.size());
  EXPECT_EQ(FromWx(ToWx(every)), every);
  // A character outside the code page costs one question mark, and its neighbours stay.
  EXPECT_EQ(FromWx(wxString(L"x\u4E2Dy")), "x?y");
}

TEST(WxText, ClipboardTextIsUtf8WithLineFeeds) {
  EXPECT_EQ(ClipboardText("May A\r\nMay \x80\r\n"), "May A\nMay \xE2\x82\xAC\n");
  // A carriage return goes only when a line feed follows it directly.
  EXPECT_EQ(ClipboardText("lone\rcarriage\n"), "lone\rcarriage\n");
  EXPECT_EQ(ClipboardText(""), "");
}

TEST(DesktopPlatform, ClipboardHoldsTheTextAsUtf8WithLineFeeds) {
  DesktopPlatform desktop;
  ASSERT_TRUE(desktop.SetClipboardText("Thou caf\xE9 knave\r\nThou \x80 lout\r\n"));
  // The clipboard must be open while it is read; the locker closes it at the end of the test.
  wxClipboardLocker locker;
  ASSERT_TRUE(!!locker);
  ASSERT_TRUE(wxTheClipboard->IsSupported(wxDF_UNICODETEXT));
  wxTextDataObject data;
  ASSERT_TRUE(wxTheClipboard->GetData(data));
  EXPECT_EQ(data.GetText().utf8_string(), "Thou caf\xC3\xA9 knave\nThou \xE2\x82\xAC lout\n");
}

TEST(WaitCursor, EndsOnEveryWayOut) {
  RecordingPlatform recording;
  PlatformScope scope(recording);
  try {
    // The throw destroys wait before the handler runs, so the depth is back at 0 below while the
    // count of begins stays at 1.
    WaitCursor wait;
    EXPECT_EQ(recording.waitCursorDepth, 1);
    throw std::runtime_error("passes through");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(recording.waitCursorDepth, 0);
  EXPECT_EQ(recording.waitCursorBegins, 1);
}

}  // namespace
}  // namespace scornsmith::testing
