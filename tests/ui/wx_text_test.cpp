// The text box's form of a shown text.
#include "ui/controls/wx_text.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

#include "ui/platform/native_controls.h"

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

// A message names a file in the system's encoding of names, the rest of it in the code page:
// each part crosses into the window's text through its own conversion.
TEST(WxText, MessagesShowTheFileNameAsAFileName) {
  struct Case {
    const char* what;
    std::string text;
    std::string fileName;
    const wchar_t* shown;
  };
  const Case cases[] = {
      {"a name in UTF-8", "/home/j\xC3\xBCrgen/insultdata.dat was not found.",
       "/home/j\xC3\xBCrgen/insultdata.dat", L"/home/j\u00FCrgen/insultdata.dat was not found."},
      {"named twice, the text around it in the code page",
       "caf\xE9 \xE2\x82\xAC.dat: \xE2\x82\xAC.dat \x80", "\xE2\x82\xAC.dat",
       L"caf\u00E9 \u20AC.dat: \u20AC.dat \u20AC"},
      {"a name that is no UTF-8 keeps its bytes", "lost \xFC.dat", "\xFC.dat", L"lost \u00FC.dat"},
      {"no name", "caf\xE9", "", L"caf\u00E9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ToWxNaming(c.text, c.fileName), wxString(c.shown));
  }
}

// The box keeps no trace of a longer text shown before, nor of the CR LF pairs; as with
// ChangeValue, a shown text is no edit: no text event, not modified, the cursor at the start.
TEST(WxText, ShowInTextBoxShowsEachTextWhole) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, "text");
  auto* box = new wxTextCtrl(frame, wxID_ANY, wxString(), wxDefaultPosition, wxSize(300, 100),
                             wxTE_MULTILINE | wxTE_READONLY);
  int events = 0;
  box->Bind(wxEVT_TEXT, [&events](wxCommandEvent&) { ++events; });
  const char* texts[] = {"May a long text\r\nMay two lines\r\n", "Thou \x80\xE9\r\n", "", "lone\r"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    box->SetInsertionPointEnd();
    ShowInTextBox(*box, text);
    EXPECT_EQ(box->GetValue(), DisplayText(text));
    EXPECT_EQ(box->GetInsertionPoint(), 0);
    EXPECT_FALSE(box->IsModified());
  }
  EXPECT_EQ(events, 0);
  // The box still reports the user's own edits.
  box->SetEditable(true);
  box->WriteText("x");
  EXPECT_EQ(events, 1);
  frame->Destroy();
}

}  // namespace
}  // namespace scornsmith::testing
