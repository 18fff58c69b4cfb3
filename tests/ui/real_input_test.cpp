// The main window and its options panel under real input: every button by mouse before and
// after a tab switch and after More / Less, the text box's selection and wheel, the tooltips
// under the pointer, and the keyboard's tab order.
#include "real_input.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>

#include <map>
#include <vector>

#include "screen_probe.h"
#include "ui/about_dialog.h"
#include "window_test.h"

namespace scornsmith::testing {
namespace {

class RealInputTest : public WindowTest {
 protected:
  void SetUp() override {
    if (!RealInputAvailable()) GTEST_SKIP() << "no xdotool or no display";
    WriteDataFile();
  }

  MainDialog& OpenForInput() {
    MainDialog& w = Open();
    w.Raise();
    PointAt(&w, wxPoint(2, 2));
    Pump();
    return w;
  }

  // A point on the strip entry of tab index, found by asking the tab control.
  wxPoint TabPoint(int index) {
    wxNotebook* tabs = window->StyleTabs();
    for (int x = 2; x < tabs->GetClientSize().x; x += 4) {
      for (int y = 2; y < 60; y += 4) {
        if (tabs->HitTest(wxPoint(x, y)) == index) return wxPoint(x + 8, y + 4);
      }
    }
    ADD_FAILURE() << "no strip entry for tab " << index;
    return wxPoint(0, 0);
  }

  void ClickTab(int index) {
    ClickAt(window->StyleTabs(), TabPoint(index));
    PumpUntil([&] { return window->StyleTabs()->GetSelection() == index; });
  }

  // Counts the notifications each control sends, as its handlers see them.
  void CountNotices(wxWindow* control) {
    for (const auto& type : {wxEVT_BUTTON, wxEVT_CHECKBOX, wxEVT_CHOICE}) {
      control->Bind(type, [this, control](wxCommandEvent& event) {
        ++notices[control];
        event.Skip();
      });
    }
  }

  std::map<wxWindow*, int> notices;
};

TEST_F(RealInputTest, EveryButtonTakesTheMouseBeforeAndAfterTabSwitchesAndMoreLess) {
  MainDialog& w = OpenForInput();
  // In this order each history button is enabled when its turn comes.
  const int mainButtons[] = {MainDialog::kAgain, MainDialog::kBack, MainDialog::kForward,
                             MainDialog::kCopy, MainDialog::kAbout};
  for (int id : mainButtons) CountNotices(w.Control(id));
  struct Phase {
    const char* name;
    std::function<void()> before;
  };
  const Phase phases[] = {
      {"at start", [] {}},
      {"after a tab switch", [&] { ClickTab(1); }},
      {"after switching back", [&] { ClickTab(0); }},
      {"after More and Less",
       [&] {
         ClickAt(w.Control(MainDialog::kMore));
         PumpUntil([&] { return Panel().IsShown(); });
         ClickAt(w.Control(MainDialog::kMore));
         PumpUntil([&] { return !Panel().IsShown(); });
       }},
  };
  for (const Phase& phase : phases) {
    SCOPED_TRACE(phase.name);
    phase.before();
    for (int id : mainButtons) {
      SCOPED_TRACE(id);
      wxWindow* button = w.Control(id);
      const int before = notices[button];
      ClickAt(button);
      EXPECT_TRUE(
          PumpUntil([&] { return notices[button] == before + 1; }, std::chrono::seconds(1)));
    }
  }
  EXPECT_EQ(aboutOpened, 4);
  EXPECT_EQ(platform.clipboard.size(), 4u);
}

TEST_F(RealInputTest, EveryControlOfTheOptionsPanelTakesTheMouse) {
  MainDialog& w = OpenForInput();
  ClickTab(1);
  ClickAt(w.Control(MainDialog::kMore));
  ASSERT_TRUE(PumpUntil([&] { return Panel().IsShown(); }));
  Pump();
  struct Case {
    int id;
    std::function<bool()> done;
  };
  const Case cases[] = {
      {OptionsPanel::kCapitalise, [&] { return Panel().capitalise == 0; }},
      {OptionsPanel::kAlwaysOnTop, [&] { return w.IsAlwaysOnTop(); }},
      {OptionsPanel::kSetDefaultTab, [&] { return Profile().find("tab=1") != std::string::npos; }},
      {OptionsPanel::kToolTips, [&] { return !w.Tooltips().Active(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    ClickAt(Panel().Control(c.id));
    EXPECT_TRUE(PumpUntil([&] {
      Panel().UpdateData(true);
      return c.done();
    }));
  }
  // The upper half of the arrows counts up.
  UpDownButton* arrows = Panel().CountSpin();
  ClickAt(arrows, wxPoint(arrows->GetClientSize().x / 2, 3));
  EXPECT_TRUE(PumpUntil([&] { return Panel().CountField()->GetValue() == "2"; }));
  // The level list opens under the click and takes its entry from the keyboard.
  ClickAt(Panel().LevelList());
  Pump();
  PressKeys("Down Return");
  EXPECT_TRUE(PumpUntil([&] { return w.StyleTabs()->GetPageCount() == 3; }));
  EXPECT_EQ(platform.messages.size(), 1u) << "the level's warning";
}

TEST_F(RealInputTest, TextBoxSelectsByDraggingAndScrollsByTheWheelAfterATabSwitch) {
  MainDialog& w = OpenForInput();
  TypeCount("40");
  Click(MainDialog::kAgain);
  ClickTab(1);
  ClickTab(0);
  wxTextCtrl* box = w.OutputBox();
  box->ShowPosition(0);
  ASSERT_TRUE(PumpUntil([&] { return LinesShown(*box).top == 0; }));
  DragAcross(box, wxPoint(6, 8), wxPoint(box->GetClientSize().x / 2, 40));
  EXPECT_TRUE(PumpUntil([&] { return !box->GetStringSelection().empty(); }));
  TurnWheel(box, 3);
  EXPECT_TRUE(PumpUntil([&] { return LinesShown(*box).top > 0; }));
}

TEST_F(RealInputTest, HoveringShowsTheTooltipOfTheControlUnderThePointer) {
  MainDialog& w = OpenForInput();
  Click(MainDialog::kAgain);
  ClickTab(1);
  ClickAt(w.Control(MainDialog::kMore));
  ASSERT_TRUE(PumpUntil([&] { return Panel().IsShown(); }));
  struct Case {
    wxWindow* control;
    wxPoint at;
    const char* tip;
  };
  const Case cases[] = {
      {w.Control(MainDialog::kAbout), wxDefaultPosition,
       "About Scornsmith.  Also feedback and web page info"},
      {w.Control(MainDialog::kAgain), wxDefaultPosition, "Generate the insult(s)"},
      {w.Control(MainDialog::kCopy), wxDefaultPosition, "Copy to the clipboard as text"},
      {w.Control(MainDialog::kPicture), wxDefaultPosition, "A picture"},
      {w.Control(MainDialog::kLabel), wxDefaultPosition, "Number of combinations available"},
      {w.Control(MainDialog::kBack), wxDefaultPosition, "Undo"},
      {w.Control(MainDialog::kForward), wxDefaultPosition, "Redo"},
      {w.StyleTabs(), TabPoint(0), "Select a style"},
      {w.Control(MainDialog::kMore), wxDefaultPosition, "Call up the options tab"},
      {w.OutputBox(), wxDefaultPosition, ""},
      {Panel().Control(OptionsPanel::kCountField), wxPoint(6, 6),
       "Number of insults to generate each time"},
      {Panel().Control(OptionsPanel::kCountSpin), wxDefaultPosition,
       "Number of insults to generate each time"},
      {Panel().Control(OptionsPanel::kCapitalise), wxDefaultPosition,
       "Capitalise the initial word of each insult"},
      {Panel().Control(OptionsPanel::kAlwaysOnTop), wxDefaultPosition, "Window is always on top"},
      {Panel().Control(OptionsPanel::kLevelList), wxDefaultPosition,
       "Offensiveness level (see docs)"},
      {Panel().Control(OptionsPanel::kSetDefaultTab), wxDefaultPosition,
       "Set the current tab to be the default"},
      {Panel().Control(OptionsPanel::kToolTips), wxDefaultPosition, "Turn ToolTips on and off"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tip);
    PointAway();
    PumpUntil([] { return ShownTooltip().empty(); });
    PointAt(c.control, c.at);
    const std::string expected = c.tip;
    if (expected.empty()) {
      // Nothing may show: give a tooltip the time it would take.
      PumpUntil([] { return !ShownTooltip().empty(); }, std::chrono::milliseconds(1500));
    } else {
      PumpUntil([&] { return ShownTooltip() == expected; });
    }
    EXPECT_EQ(ShownTooltip(), expected);
  }
}

TEST_F(RealInputTest, TabWalksTheTemplateOrderWithNoInvisibleStop) {
  MainDialog& w = OpenForInput();
  Click(MainDialog::kAgain);
  Click(MainDialog::kAgain);
  Click(MainDialog::kBack);  // both history buttons enabled
  Click(MainDialog::kMore);
  ASSERT_TRUE(PumpUntil([&] { return Panel().IsShown(); }));
  w.Control(MainDialog::kAbout)->SetFocus();
  Pump();
  const std::vector<wxWindow*> forward = {
      w.Control(MainDialog::kAgain),
      w.Control(MainDialog::kCopy),
      w.OutputBox(),
      w.Control(MainDialog::kBack),
      w.Control(MainDialog::kForward),
      w.StyleTabs(),
      w.Control(MainDialog::kMore),
      Panel().Control(OptionsPanel::kCountField),
      Panel().Control(OptionsPanel::kCapitalise),
      Panel().Control(OptionsPanel::kAlwaysOnTop),
      Panel().Control(OptionsPanel::kLevelList),
      Panel().Control(OptionsPanel::kSetDefaultTab),
      Panel().Control(OptionsPanel::kToolTips),
      w.Control(MainDialog::kAbout),
  };
  auto focusedControl = [&]() -> wxWindow* {
    for (wxWindow* focus = wxWindow::FindFocus(); focus; focus = focus->GetParent()) {
      if (std::find(forward.begin(), forward.end(), focus) != forward.end()) return focus;
    }
    return wxWindow::FindFocus();
  };
  for (wxWindow* expected : forward) {
    PressKeys("Tab");
    EXPECT_TRUE(PumpUntil([&] { return focusedControl() == expected; }))
        << "expected " << expected->GetId() << ", focus on "
        << (focusedControl() ? focusedControl()->GetId() : 0);
  }
  PressKeys("shift+Tab");
  EXPECT_TRUE(PumpUntil([&] { return focusedControl() == forward[forward.size() - 2]; }));
}

TEST_F(RealInputTest, TheAboutTextIsATabStopAndScrollsByKeyboardToItsEnd) {
  MainDialog& w = OpenForInput();
  AboutDialog box("Scornsmith", "v3.01", MainDialog::Description(), wxBitmapBundle(), &w);
  box.Show();
  box.OnInitDialog();
  box.Raise();
  PointAt(&box, wxPoint(2, 2));
  auto* text = wxDynamicCast(box.FindWindow(1203), wxTextCtrl);
  ASSERT_NE(text, nullptr);
  ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == box.FindWindow(wxID_OK); }));
  PressKeys("Tab");
  ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == text; }))
      << (wxWindow::FindFocus() ? wxWindow::FindFocus()->GetId() : 0);
  ASSERT_TRUE(PumpUntil([&] { return LinesShown(*text).total > 0; }));
  const ShownLines shown = LinesShown(*text);
  EXPECT_EQ(shown.top, 0);
  PressKeys("ctrl+End");
  EXPECT_TRUE(PumpUntil([&] { return LinesShown(*text).top > 0; })) << "the end scrolls into view";
  PressKeys("Tab");
  EXPECT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == box.FindWindow(1219); }));
}

}  // namespace
}  // namespace scornsmith::testing
