// The dialog templates' text form, the templates built into the program, and the builder that
// turns one into controls placed in dialog units.
#include "ui/dialog_template.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/textctrl.h>

#include <cstring>
#include <functional>
#include <memory>

#include "ui/dialog_builder.h"
#include "window_test.h"

namespace scornsmith::testing {
namespace {

// Follows a template from its text to live controls: literal and built-in templates are parsed and
// read back, then BuildControls turns them into windows whose pixel rectangles are compared with
// the template's numbers converted by the parent's own dialog units. The builder tests share one
// dialog, held by the fixture, which destroys it after the test. Layout settles only while events
// run, so these tests show the dialog and pump before they measure. Positions are compared in the
// coordinates of the window built into, because a control may end up inside a group box or a
// notebook page.
TEST(DialogTemplate, ReadsControlsTextsItemsAndStylesInOrder) {
  const DialogTemplate t = ParseDialogTemplate(
      "# a comment line\n"
      "dialog 7 \"Cap \\\"tion\\\"\" 1 2 30 40 caption sysmenu  # trailing comment\r\n"
      "button 10 \"&Go\" 3 4 5 6 tabstop default\n"
      "\n"
      "dropdownlist - \"\" 0 0 9 9\n"
      "item \"first, with # inside\"\n"
      "item \"back\\\\slash\"\n");
  EXPECT_EQ(t.id, 7);
  EXPECT_EQ(t.caption, "Cap \"tion\"");
  EXPECT_EQ(t.width, 30);
  EXPECT_EQ(t.height, 40);
  EXPECT_TRUE(t.Has("caption"));
  EXPECT_TRUE(t.Has("sysmenu"));
  ASSERT_EQ(t.controls.size(), 2u);
  const ControlTemplate& go = t.Control(10);
  EXPECT_EQ(go.kind, "button");
  EXPECT_EQ(go.text, "&Go");
  EXPECT_EQ((std::array{go.x, go.y, go.width, go.height}), (std::array{3, 4, 5, 6}));
  // The styles form a set, so the order in which the template wrote them is not kept.
  EXPECT_EQ(go.styles, (std::set<std::string>{"tabstop", "default"}));
  // A dash in the id column gives kNoId, so such a control is reached by its index and not through
  // Control().
  EXPECT_EQ(t.controls[1].id, kNoId);
  // Item lines attach to the control above them. A # inside quotes is text, and the doubled
  // backslash of the template comes out as one.
  EXPECT_EQ(t.controls[1].items, (std::vector<std::string>{"first, with # inside", "back\\slash"}));
  EXPECT_THROW(t.Control(11), std::out_of_range);
}

// A parse failure must arrive as a TemplateError whose message starts with the line, counted from
// 1. Only the empty text has no line to name.
TEST(DialogTemplate, MalformedTextNamesTheLine) {
  struct Case {
    const char* text;
    const char* error;
  };
  const std::string head = "dialog 1 \"d\" 0 0 10 10\n";
  const Case cases[] = {
      {"", "no dialog line"},
      {"button 2 \"x\" 0 0 1 1\n", "line 1: a control before the dialog line"},
      {"dialog 1 \"d\" 0 0 10 10\ndialog 2 \"e\" 0 0 1 1\n", "line 2: a second dialog line"},
      {"dialog 1 \"d\" 0 0 10 10\nwidget 2 \"x\" 0 0 1 1\n", "line 2: unknown kind widget"},
      {"dialog 1 \"d\" 0 0 10 10\nbutton 2 \"x 0 0 1 1\n", "line 2: unterminated text"},
      {"dialog 1 \"d\" 0 0 10 10\nbutton 2 \"x\" 0 0 -1 1\n", "line 2: bad position or size -1"},
      {"dialog 1 \"d\" 0 0 10 10\nbutton 2 \"x\" 0 0 1\n", "line 2: expected an id"},
      {"dialog 1 \"d\" 0 0 10 10\nbutton x2 \"x\" 0 0 1 1\n", "line 2: bad id x2"},
      {"dialog 1 \"d\" 0 0 10 10\nbutton 2 x 0 0 1 1\n", "line 2: expected a quoted text"},
      {"dialog 1 \"d\" 0 0 10 10\nbutton 2 \"x\" 0 0 1 1\nbutton 2 \"y\" 0 0 1 1\n",
       "line 3: a second control 2"},
      {"dialog 1 \"d\" 0 0 10 10\nitem \"x\"\n", "line 2: an item before any control"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      ParseDialogTemplate(c.text);
      // Reached only when the parser accepted the text; without this, a malformed template that
      // parses would pass unnoticed.
      ADD_FAILURE() << "no error";
    } catch (const TemplateError& e) {
      EXPECT_EQ(std::string(e.what()).substr(0, std::strlen(c.error)), c.error) << e.what();
    }
  }
}

TEST(DialogTemplate, BuiltInTemplatesKeepTheirTabOrderAndListEntries) {
  std::vector<int> ids;
  for (const auto& c : BuiltInTemplate(102).controls) ids.push_back(c.id);
  // The order of the vector is what is tested: the builder creates controls in it, and creation
  // order gives the tab order.
  EXPECT_EQ(ids, (std::vector<int>{1011, 1003, 1007, 1012, 1020, 1021, 1027, 1028, 1010, 1016}));
  EXPECT_EQ(BuiltInTemplate(103).Control(1023).items,
            (std::vector<std::string>{"Lets not get too offensive, Ok?",
                                      "I'm not easily offended - go for it!"}));
  EXPECT_EQ(BuiltInTemplate(199).Control(1).text, "OK");
  // An unknown template number raises TemplateError, unlike an unknown control id, which raises
  // std::out_of_range.
  EXPECT_THROW(BuiltInTemplate(104), TemplateError);
}

class DialogBuilderTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // Destroy() only queues a top-level window for deletion; the Pump() that follows lets it go
    // before the next test starts. This also runs when an ASSERT has cut the test short.
    if (dialog) dialog->Destroy();
    Pump();
  }
  wxDialog* dialog = nullptr;
};

// Where a control stands in the dialog, whichever window holds it. Asked of the holder: a
// control laid out right to left counts its own x from its right edge.
wxPoint InDialog(wxWindow* dialog, wxWindow* control) {
  // GetPosition() is relative to the parent's client area, hence the detour over the screen. A
  // control at (5, 6) in a holder at screen (100, 200) is at (105, 206), which in a dialog at (90,
  // 150) is (15, 56).
  return dialog->ScreenToClient(control->GetParent()->ClientToScreen(control->GetPosition()));
}

TEST_F(DialogBuilderTest, PlacesControlsInDialogUnitsAtUsableHeightsInTabOrder) {
  // A child template, built into a panel as the options panel is.
  const DialogTemplate& layout = BuiltInTemplate(103);
  dialog = new wxDialog(nullptr, wxID_ANY, "builder");
  // The 40 extra pixels push the panel down, so its origin differs from the dialog's and a
  // position measured from the wrong window shows up.
  dialog->SetClientSize(TemplateClientSize(dialog, layout) + wxSize(0, 40));
  auto* panel = new wxPanel(dialog, wxID_ANY, wxPoint(0, 40), TemplateClientSize(dialog, layout));
  const BuiltControls built = BuildControls(panel, layout);
  dialog->Show();
  // Waits until the right edge of control 1019 reaches dialog unit 260, the sign that layout has
  // settled. The rectangles below would mean nothing before that, so a timeout ends the test.
  ASSERT_TRUE(PumpUntil([&] {
    return InDialog(panel, built.Window(1019)).x + built.Window(1019)->GetSize().x ==
           panel->ConvertDialogToPixels(wxPoint(260, 0)).x;
  }));
  // InOrder() runs parallel to layout.controls; the loops below use one index for both.
  ASSERT_EQ(built.InOrder().size(), layout.controls.size());

  wxWindow* box = nullptr;
  // The group box is looked up first because the main loop needs it as the expected parent,
  // wherever it stands in the template.
  for (std::size_t i = 0; i < layout.controls.size(); ++i) {
    if (layout.controls[i].kind == "groupbox") box = built.InOrder()[i];
  }
  ASSERT_NE(box, nullptr);
  wxWindow* previousInBox = nullptr;
  for (std::size_t i = 0; i < layout.controls.size(); ++i) {
    const ControlTemplate& c = layout.controls[i];
    SCOPED_TRACE(c.kind + " " + c.text);
    wxWindow* window = built.InOrder()[i];
    const wxRect rect(InDialog(panel, window), window->GetSize());
    // Horizontal units are quarters of the average character width and vertical ones eighths of
    // its height: with an 8 by 16 character, 40 by 14 units are 80 by 28 pixels.
    const wxSize dlu = panel->ConvertDialogToPixels(wxSize(c.width, c.height));
    const wxPoint at = panel->ConvertDialogToPixels(wxPoint(c.x, c.y));
    if (c.kind == "dropdownlist") {
      // Its template height includes the open list.
      EXPECT_LT(rect.height, dlu.y);
      EXPECT_GE(rect.height, window->GetBestSize().y);
    } else if (c.kind != "updown" && c.kind != "groupbox") {
      // The floor of 1 keeps the check meaningful for a control whose template height is zero.
      EXPECT_GE(rect.height, std::max(dlu.y, 1));
      EXPECT_GE(rect.height, window->GetBestSize().y);
    }
    if (c.kind == "button" || c.kind == "static" || c.kind == "checkbox") {
      EXPECT_GE(rect.width, window->GetBestSize().x) << "its text fits";
    }
    if (c.kind == "checkbox") {
      // Text on the left: the box sits at the template's right edge, however long the text.
      EXPECT_EQ(rect.width, window->GetBestSize().x);
      // GetRight() is the last pixel inside, hence the + 1. With at.x 20 and dlu.x 100, a checkbox
      // 60 wide must start at 60: its GetRight() is 119 and its edge 120.
      EXPECT_EQ(rect.GetRight() + 1, at.x + dlu.x);
    }
    if (c.kind == "groupbox" || c.kind == "dropdownlist") {
      EXPECT_EQ(rect.GetPosition(), at);
      EXPECT_EQ(rect.width, dlu.x);
    }
    // Every other control lies inside the group box and belongs to it, in the template's order,
    // which is the keyboard's tab order there.
    if (window != box) {
      EXPECT_EQ(window->GetParent(), box);
      if (previousInBox) {
        // Being exactly one place further on also rules out a stray child between two template
        // controls.
        EXPECT_EQ(box->GetChildren().IndexOf(window),
                  box->GetChildren().IndexOf(previousInBox) + 1);
      }
      previousInBox = window;
    }
  }

  // The up-down takes the right end of its buddy and keeps to the buddy's height.
  const wxRect field = built.Window(1017)->GetRect();
  const wxRect arrows = built.Window(1018)->GetRect();
  EXPECT_EQ(arrows.x, field.GetRight() + 1);
  // The field gives up the width the arrows take: together they still end at unit 84.
  EXPECT_EQ(InDialog(panel, built.Window(1017)).x + field.width + arrows.width,
            panel->ConvertDialogToPixels(wxPoint(44 + 40, 0)).x);
  EXPECT_EQ(arrows.height, field.height);
  EXPECT_EQ(built.Get<wxChoice>(1023)->GetCount(), 2u);
}

TEST_F(DialogBuilderTest, ControlsInsideATabControlLiveOnTheSelectedPage) {
  dialog = new wxDialog(nullptr, wxID_ANY, "builder");
  dialog->SetClientSize(dialog->ConvertDialogToPixels(wxSize(200, 100)));
  // Control 6 spans y 30 to 70, inside the tab control's 0 to 80, though it is listed before it.
  // Control 5 starts at y 84, below the tab control, and stays with the dialog.
  const DialogTemplate layout = ParseDialogTemplate(
      "dialog 1 \"d\" 0 0 200 100\n"
      "edit 5 \"\" 10 84 100 14 border tabstop number\n"
      "edit 6 \"\" 10 30 100 40 multiline readonly border\n"
      "tab 7 \"\" 0 0 200 80 transparent\n"
      "button 1 \"OK\" 150 84 40 14 default tabstop\n");
  const BuiltControls built = BuildControls(dialog, layout);
  auto* tabs = built.Get<wxNotebook>(7);
  // The notebook has no pages when BuildControls runs, so control 6 can only move onto a page
  // afterwards.
  for (const char* name : {"one", "two", "three"}) tabs->AddPage(new wxPanel(tabs), name);
  dialog->Show();
  Pump();
  wxWindow* inside = built.Window(6);
  const wxPoint at = dialog->ConvertDialogToPixels(wxPoint(10, 30));
  struct Step {
    const char* name;
    std::function<void()> act;
    int page;
  };
  // The steps build on one another. ChangeSelection() sends no page-change events while
  // SetSelection() does, so both ways are covered. DeletePage(1) destroys the page holding the
  // control, which must survive it; -1 leaves open which page is selected next.
  const Step steps[] = {
      {"first page", [] {}, 0},
      {"a change of page", [&] { tabs->ChangeSelection(2); }, 2},
      {"a change the user makes", [&] { tabs->SetSelection(1); }, 1},
      {"the selected page deleted", [&] { tabs->DeletePage(1); }, -1},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.act();
    // The place in the dialog must stay the same whichever page holds the control.
    ASSERT_TRUE(PumpUntil([&] { return InDialog(dialog, inside) == at; }));
    EXPECT_EQ(inside->GetParent(), tabs->GetCurrentPage());
    if (step.page >= 0) {
      EXPECT_EQ(tabs->GetSelection(), step.page);
    }
  }
  EXPECT_EQ(built.Window(5)->GetParent(), dialog);
  // Template id 1 becomes wxID_OK, so the dialog finds the button as its standard OK button.
  EXPECT_EQ(built.Window(1), dialog->FindWindow(wxID_OK));
  EXPECT_EQ(dialog->GetDefaultItem(), built.Window(1));
  EXPECT_FALSE(built.Get<wxTextCtrl>(6)->IsEditable());
  EXPECT_TRUE(built.Get<wxTextCtrl>(6)->IsMultiLine());
  EXPECT_TRUE(built.Get<wxTextCtrl>(5)->AcceptsFocusFromKeyboard());
  EXPECT_FALSE(built.Get<wxTextCtrl>(6)->AcceptsFocusFromKeyboard()) << "no tab stop";
  // Control 6 stood between these two in the template but now lives on a page, which leaves them
  // neighbours among the dialog's children.
  EXPECT_EQ(dialog->GetChildren().IndexOf(built.Window(7)),
            dialog->GetChildren().IndexOf(built.Window(5)) + 1)
      << "tab order stays the template's";
}

}  // namespace
}  // namespace scornsmith::testing
