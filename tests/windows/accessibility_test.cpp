// The names and roles a Windows screen reader gets for the controls the program names, asked
// as a screen reader asks: the window's accessible object through oleacc (MSAA).
#include "ui/platform/accessibility.h"

#include <gtest/gtest.h>
#include <oleacc.h>
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/statbmp.h>
#include <wx/textctrl.h>

#include <cstdio>
#include <functional>
#include <string>

namespace scornsmith {
namespace {

// An empty name and role 0 stand for "no answer"; MSAA's role constants start at 1.
struct Answer {
  std::wstring name;
  long role = 0;
};

// What the window's own object (not a part of it) says, as oleacc hands it out.
Answer Ask(wxWindow& window) {
  IAccessible* object = nullptr;
  const HRESULT got = AccessibleObjectFromWindow(static_cast<HWND>(window.GetHandle()),
                                                 static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                                 reinterpret_cast<void**>(&object));
  // Records the failure and lets the test continue with an empty answer.
  EXPECT_EQ(got, S_OK);
  if (got != S_OK || !object) return {};
  VARIANT self;
  VariantInit(&self);
  // MSAA addresses an object and its simple children through one call; CHILDID_SELF as a VT_I4
  // selects the object itself.
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  Answer answer;
  BSTR name = nullptr;
  // A nameless object may succeed with another code than S_OK or leave the string null, so both
  // are checked. The text is copied before the string is freed, and SysFreeString accepts null.
  if (object->get_accName(self, &name) == S_OK && name) answer.name = name;
  SysFreeString(name);
  VARIANT role;
  VariantInit(&role);
  // A role may also be returned as a string; only a numeric one is taken, and anything else leaves
  // 0.
  if (object->get_accRole(self, &role) == S_OK && role.vt == VT_I4) answer.role = role.lVal;
  object->Release();
  return answer;
}

// GoogleTest builds a new fixture object for each test, so each test gets its own frame. The frame
// is created along with the fixture, which requires wx to be running by then. Controls made with
// the frame as parent are destroyed with it.
class AccessibilityTest : public ::testing::Test {
 protected:
  void SetUp() override { frame->Show(); }
  void TearDown() override { frame->Destroy(); }

  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Scornsmith");
};

// Asks each control twice, before and after naming, so the native role comes from the running
// system and is not written into the table.
TEST_F(AccessibilityTest, NamedControlsSayTheirNameAndKeepTheirNativeRoleUnlessGivenOne) {
  struct Case {
    const char* what;
    std::function<wxWindow*(wxWindow*)> make;
    const wchar_t* name;
    AccessibleRole role;
    long expectedRole;  // 0: the native control's own role, as before naming
  };
  const Case cases[] = {
      {"history button", [](wxWindow* p) { return new wxButton(p, wxID_ANY, "<"); },
       L"Previous insult", AccessibleRole::Unchanged, 0},
      {"text box",
       [](wxWindow* p) {
         return new wxTextCtrl(p, wxID_ANY, "", wxDefaultPosition, wxDefaultSize,
                               wxTE_MULTILINE | wxTE_READONLY);
       },
       L"Insult", AccessibleRole::Unchanged, 0},
      {"count field", [](wxWindow* p) { return new wxTextCtrl(p, wxID_ANY, "1"); },
       L"Generate insults each time", AccessibleRole::SpinButton, ROLE_SYSTEM_SPINBUTTON},
      {"picture", [](wxWindow* p) { return new wxStaticBitmap(p, wxID_ANY, wxBitmap(8, 8)); },
       L"Picture of the Arabian style", AccessibleRole::Unchanged, 0},
      {"alert", [](wxWindow* p) { return new wxButton(p, wxID_ANY, "OK"); }, L"Message",
       AccessibleRole::Alert, ROLE_SYSTEM_ALERT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    wxWindow* control = c.make(frame);
    const Answer before = Ask(*control);
    // Shows that the name was not there already, so the check after naming cannot pass without
    // SetAccessibleName having worked.
    EXPECT_NE(before.name, c.name);
    SetAccessibleName(*control, c.name, c.role);
    const Answer after = Ask(*control);
    EXPECT_EQ(after.name, c.name);
    // The count field must report the spin button role given in its row. The history button has 0
    // there, so its role is compared with the one read before naming.
    EXPECT_EQ(after.role, c.expectedRole ? c.expectedRole : before.role);
    // Without this, a control giving no role either time would pass the line above, as 0 equals 0.
    EXPECT_NE(after.role, 0);
  }
}

TEST_F(AccessibilityTest, APictureNamedAgainSaysOnlyItsNewName) {
  auto* picture = new wxStaticBitmap(frame, wxID_ANY, wxBitmap(8, 8));
  // Read before the first naming, so that the last check compares with the role of an untouched
  // picture.
  const long nativeRole = Ask(*picture).role;
  SetAccessibleName(*picture, "Picture of the Arabian style");
  SetAccessibleName(*picture, "Picture of the Shakespearean style");
  const Answer answer = Ask(*picture);
  EXPECT_EQ(answer.name, L"Picture of the Shakespearean style");
  EXPECT_EQ(answer.role, nativeRole);
}

}  // namespace
}  // namespace scornsmith

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // wxEntryStart uses an application object that is already set, so this must come first.
  // GoogleTest has by now taken its own flags out of argv, and wx sees only the rest.
  wxApp::SetInstance(new wxApp);
  if (!wxEntryStart(argc, argv)) {
    std::fprintf(stderr, "accessibility_test: wx did not start\n");
    return 1;
  }
  // The result is kept over the cleanup, so the exit code still tells whether the tests passed.
  // The tests run straight from here, without wx's main loop.
  const int status = RUN_ALL_TESTS();
  wxEntryCleanup();
  return status;
}
