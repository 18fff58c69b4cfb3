// The text box's form of a shown text.
#include "ui/wx_text.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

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

// The box keeps no trace of a longer text shown before, nor of the CR LF pairs.
TEST(WxText, ShowInTextBoxShowsEachTextWhole) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, "text");
  auto* box = new wxTextCtrl(frame, wxID_ANY, wxString(), wxDefaultPosition, wxSize(300, 100),
                             wxTE_MULTILINE | wxTE_READONLY);
  const char* texts[] = {"May a long text\r\nMay two lines\r\n", "Thou \x80\r\n", "", "lone\r"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    ShowInTextBox(*box, text);
    EXPECT_EQ(box->GetValue(), DisplayText(text));
  }
  frame->Destroy();
}

}  // namespace
}  // namespace scornsmith::testing
