// The main window and its options panel under real input: every button by mouse before and
// after a tab switch and after More / Less, the text box's selection and wheel, the tooltips
// under the pointer, and the keyboard's tab order.
#include "real_input.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/notebook.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cstring>
#include <map>
#include <vector>

#include "app/texts.h"
#include "screen_probe.h"
#include "ui/controls/images.h"
#include "ui/layout/layout.h"
#include "ui/windows/about_dialog.h"
#include "window_test.h"

namespace scornsmith::testing {
namespace {

// Drives the main window, its options panel and the about box through the X server's pointer and
// keys, then checks the program's state or the screen for the effect. Each test opens the window
// with OpenForInput, because real events go to whatever lies under the pointer or holds the focus.
// Events and repaints arrive some time after xdotool returns, so checks mostly poll through
// PumpUntil instead of reading a result once. Click positions are worked out from the controls as
// they stand at that moment, so a step that moves controls must be finished before the next click.
class RealInputTest : public WindowTest {
 protected:
  void SetUp() override {
    // GTEST_SKIP returns from SetUp and keeps the test body from running, so a machine without a
    // display reports a skip, not a row of failures.
    if (!RealInputAvailable()) GTEST_SKIP() << "no xdotool or no display";
    WriteDataFile();
  }

  // Raises the window so that no other one takes the clicks, and rests the pointer just inside its
  // client area. Where X ties the keyboard focus to the pointer, keys reach the window only while
  // the pointer is in it.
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
    // Scans a grid of 4 pixel steps, column by column, down to y = 58. The first hit lies at the
    // entry's left edge, so the result is moved inwards: a hit at (2, 6) gives (10, 10).
    for (int x = 2; x < tabs->GetClientSize().x; x += 4) {
      for (int y = 2; y < 60; y += 4) {
        if (tabs->HitTest(wxPoint(x, y)) == index) return wxPoint(x + 8, y + 4);
      }
    }
    // ADD_FAILURE does not end the test; the caller goes on with the corner point.
    ADD_FAILURE() << "no strip entry for tab " << index;
    return wxPoint(0, 0);
  }

  void ClickTab(int index) {
    ClickAt(window->StyleTabs(), TabPoint(index));
    // Returns once the page has changed or the wait runs out; Page() and the pictures follow the
    // selection, so callers must not read them earlier.
    PumpUntil([&] { return window->StyleTabs()->GetSelection() == index; });
  }

  // Counts the notifications each control sends, as its handlers see them.
  void CountNotices(wxWindow* control) {
    for (const auto& type : {wxEVT_BUTTON, wxEVT_CHECKBOX, wxEVT_CHOICE}) {
      control->Bind(type, [this, control](wxCommandEvent& event) {
        ++notices[control];
        // Without Skip the event would end here and the program's own handler might not run.
        event.Skip();
      });
    }
  }

  // A control's class and text, for a message.
  static std::string Describe(wxWindow* control) {
    // HoldingFocus gives null when no candidate has the focus, and the message is built from that
    // too.
    if (!control) return "nothing";
    return wxString(control->GetClassInfo()->GetClassName()).ToStdString() + " \"" +
           control->GetLabel().ToStdString() + "\"";
  }

  // Missing entries start at 0 through operator[]. An entry also marks a control whose handlers
  // are already bound.
  std::map<wxWindow*, int> notices;
};

TEST_F(RealInputTest, EveryButtonTakesTheMouseBeforeAndAfterTabSwitchesAndMoreLess) {
  MainDialog& w = OpenForInput();
  // In this order each history button is enabled when its turn comes; the history buttons are
  // those of the page shown.
  auto buttons = [&] {
    // Again gives Back a text to return to, and Back gives Forward one to redo. The list is built
    // anew in each phase because Page() changes with the tab.
    return std::vector<wxWindow*>{Main().again, Page().back, Page().forward, Main().copy,
                                  Main().about};
  };
  struct Phase {
    const char* name;
    std::function<void()> before;
  };
  // The phases build on each other in one window: the second stays on tab 1, the third returns to
  // tab 0, and the last unfolds and folds the panel.
  const Phase phases[] = {
      {"at start", [] {}},
      {"after a tab switch", [&] { ClickTab(1); }},
      {"after switching back", [&] { ClickTab(0); }},
      {"after More and Less",
       [&] {
         ClickAt(w.Controls().more);
         // The second click waits for the unfolded panel; sent earlier, it could be aimed at a
         // layout about to change.
         PumpUntil([&] { return Panel().IsShown(); });
         ClickAt(w.Controls().more);
         PumpUntil([&] { return !Panel().IsShown(); });
       }},
  };
  for (const Phase& phase : phases) {
    SCOPED_TRACE(phase.name);
    phase.before();
    for (wxWindow* button : buttons()) {
      SCOPED_TRACE(button->GetLabel().ToStdString());
      // Binds once per button. The next line creates the entry, so a later phase skips this; a
      // second binding would count one click as 2 and miss before + 1.
      if (!notices.count(button)) CountNotices(button);
      const int before = notices[button];
      ClickAt(button);
      EXPECT_TRUE(
          PumpUntil([&] { return notices[button] == before + 1; }, std::chrono::seconds(1)));
    }
  }
  // Four phases press About and Copy once each, which makes 4 of both.
  EXPECT_EQ(aboutOpened, 4);
  EXPECT_EQ(platform.clipboard.size(), 4u);
}

TEST_F(RealInputTest, EveryControlOfTheOptionsPanelTakesTheMouse) {
  MainDialog& w = OpenForInput();
  // Leaves tab 1 selected, so that the default-tab control has tab=1 to write into the profile.
  ClickTab(1);
  ClickAt(w.Controls().more);
  ASSERT_TRUE(PumpUntil([&] { return Panel().IsShown(); }));
  Pump();
  struct Case {
    wxWindow* control;
    std::function<bool()> done;
  };
  // Each case looks where the effect lands: the panel's values, the window, the profile or the
  // tooltips, not just the look of the control.
  const Case cases[] = {
      {Panel().Controls().capitalise, [&] { return Panel().Values().capitalise == 0; }},
      {Panel().Controls().alwaysOnTop, [&] { return w.IsAlwaysOnTop(); }},
      {Panel().Controls().setDefaultTab,
       [&] { return Profile().find("tab=1") != std::string::npos; }},
      {Panel().Controls().toolTips, [&] { return !w.Tooltips().Active(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control->GetLabel().ToStdString());
    ClickAt(c.control);
    EXPECT_TRUE(PumpUntil([&] {
      Panel().UpdateData(true);
      return c.done();
    }));
  }
  // The upper half of the arrows counts up.
  UpDownButton* arrows = Panel().Controls().countSpin;
  // The default point, the centre, would fall on the border between the two arrows; y = 3 is
  // clearly in the upper one. One step takes the count from 1 to 2.
  ClickAt(arrows, wxPoint(arrows->GetClientSize().x / 2, 3));
  EXPECT_TRUE(PumpUntil([&] { return Panel().Controls().countField->GetValue() == "2"; }));
  // The level list opens under the click and takes its entry from the keyboard.
  ClickAt(Panel().Controls().levelList);
  Pump();
  // Down moves one entry on in the open list and Return takes it. The new level is recognised by
  // the third tab page.
  PressKeys("Down Return");
  EXPECT_TRUE(PumpUntil([&] { return w.StyleTabs()->GetPageCount() == 3; }));
  EXPECT_EQ(platform.messages.size(), 1u) << "the level's warning";
}

TEST_F(RealInputTest, TextBoxSelectsByDraggingAndScrollsByTheWheelAfterATabSwitch) {
  MainDialog& w = OpenForInput();
  // Forty insults make the text longer than the box, without which the wheel would have nothing to
  // scroll.
  TypeCount("40");
  Click(Main().again);
  ClickTab(1);
  ClickTab(0);
  wxTextCtrl* box = w.OutputBox();
  box->ShowPosition(0);
  // The view must stand at the top first, or top > 0 after the wheel would prove nothing.
  ASSERT_TRUE(PumpUntil([&] { return LinesShown(*box).top == 0; }));
  DragAcross(box, wxPoint(6, 8), wxPoint(box->GetClientSize().x / 2, 40));
  EXPECT_TRUE(PumpUntil([&] { return !box->GetStringSelection().empty(); }));
  TurnWheel(box, 3);
  EXPECT_TRUE(PumpUntil([&] { return LinesShown(*box).top > 0; }));
}

TEST_F(RealInputTest, HoveringShowsTheTooltipOfTheControlUnderThePointer) {
  MainDialog& w = OpenForInput();
  Click(Main().again);
  ClickTab(1);
  ClickAt(w.Controls().more);
  ASSERT_TRUE(PumpUntil([&] { return Panel().IsShown(); }));
  struct Case {
    wxWindow* control;
    wxPoint at;
    const char* tip;
  };
  // Built after the tab switch and the unfolding, so that Page() and TabPoint(0) match the layout
  // being hovered.
  const Case cases[] = {
      {w.Controls().about, wxDefaultPosition, "About Scornsmith.  Also feedback and web page info"},
      {w.Controls().again, wxDefaultPosition, "Generate the insult(s)"},
      {w.Controls().copy, wxDefaultPosition, "Copy to the clipboard as text"},
      {w.Controls().picture, wxDefaultPosition, "A picture"},
      {w.Page().label, wxDefaultPosition, "Number of combinations available"},
      {w.Page().back, wxDefaultPosition, "Undo"},
      {w.Page().forward, wxDefaultPosition, "Redo"},
      {w.StyleTabs(), TabPoint(0), "Select a style"},
      {w.Controls().more, wxDefaultPosition, "Call up the options tab"},
      {w.OutputBox(), wxDefaultPosition, ""},
      {Panel().Controls().countField, wxPoint(6, 6), "Number of insults to generate each time"},
      {Panel().Controls().countSpin, wxDefaultPosition, "Number of insults to generate each time"},
      {Panel().Controls().capitalise, wxDefaultPosition,
       "Capitalise the initial word of each insult"},
      {Panel().Controls().alwaysOnTop, wxDefaultPosition, "Window is always on top"},
      {Panel().Controls().levelList, wxDefaultPosition, "Offensiveness level (see docs)"},
      {Panel().Controls().setDefaultTab, wxDefaultPosition,
       "Set the current tab to be the default"},
      {Panel().Controls().toolTips, wxDefaultPosition, "Turn ToolTips on and off"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tip);
    PointAway();
    // The old tooltip must be gone first: countField and countSpin share one text, so the second
    // could otherwise pass on the first one's tooltip.
    PumpUntil([] { return ShownTooltip().empty(); });
    PointAt(c.control, c.at);
    const std::string expected = c.tip;
    // An empty text is already there after PointAway, so waiting for it would end at once. This
    // waits for the opposite, and a tooltip that does appear fails the check below.
    if (expected.empty()) {
      // Nothing may show: give a tooltip the time it would take.
      PumpUntil([] { return !ShownTooltip().empty(); }, std::chrono::milliseconds(1500));
    } else {
      PumpUntil([&] { return ShownTooltip() == expected; });
    }
    EXPECT_EQ(ShownTooltip(), expected);
  }
}

// Whatever tab the window starts on, its page shows its own text box, label and history buttons
// inside the tab control, and they answer the mouse.
TEST_F(RealInputTest, EachStartingTabShowsItsPageControlsWorking) {
  struct Case {
    int tab;
    const char* lead;
    const char* label;
  };
  const Case cases[] = {{0, "May", "99,999 combinations available"},
                        {1, "Thou", "999 combinations available"},
                        {2, "You", "1,000 combinations available"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    // The profile is written before the window opens, and Close ends each round, so every case
    // starts from its own file. Level 1 provides the third tab that case 2 needs.
    WriteProfile("level=1\ntab=" + std::to_string(c.tab) + "\n");
    MainDialog& w = OpenForInput();
    ASSERT_EQ(w.StyleTabs()->GetSelection(), c.tab);
    const MainDialog::StylePage& page = Page();
    const wxRect tabs = w.StyleTabs()->GetScreenRect();
    for (wxWindow* control :
         std::vector<wxWindow*>{page.output, page.label, page.back, page.forward}) {
      SCOPED_TRACE(Describe(control));
      EXPECT_TRUE(control->IsShownOnScreen());
      EXPECT_TRUE(tabs.Contains(control->GetScreenRect())) << "inside the tab control";
      // Probes 3 pixels inside the control's corner; a page of another tab lying over it would be
      // found instead.
      EXPECT_EQ(wxFindWindowAtPoint(control->GetScreenRect().GetPosition() + wxPoint(3, 3)),
                control)
          << "on top, where a click lands";
    }
    EXPECT_EQ(page.label->GetLabel().ToStdString(), c.label);
    EXPECT_EQ(w.ShownText().substr(0, std::strlen(c.lead)), c.lead);
    EXPECT_FALSE(page.output->GetValue().empty());
    const std::string first = w.ShownText();
    ClickAt(Main().again);
    // Back becoming enabled shows that the second text has been added, so only then is it read.
    ASSERT_TRUE(PumpUntil([&] { return page.back->IsEnabled(); }));
    const std::string second = w.ShownText();
    ClickAt(page.back);
    EXPECT_TRUE(PumpUntil([&] { return w.ShownText() == first; }));
    ClickAt(page.forward);
    EXPECT_TRUE(PumpUntil([&] { return w.ShownText() == second; }));
    // Compares the box with the shown text except for the last two characters: of 50 characters,
    // the first 48.
    EXPECT_EQ(page.output->GetValue().ToStdString().substr(0, second.size() - 2),
              second.substr(0, second.size() - 2));
    Close();
  }
}

// The picture stands at its own size, centred where the layout puts it, after every switch.
TEST_F(RealInputTest, PictureKeepsItsOwnSizeAndPlaceAfterEveryTabSwitch) {
  WriteProfile("level=1\n");
  MainDialog& w = OpenForInput();
  wxStaticBitmap* picture = Main().picture;
  const wxRect box = layout::ToPixels(w, layout::kPicture);
  const int picturesOfTabs[] = {kArabianPicture, kShakespeareanPicture, kModernPicture};
  // Starting from tab 0, this order makes each of the six switches between two different tabs
  // once: 0-1, 1-2, 2-0, 0-2, 2-1, 1-0.
  for (int tab : {1, 2, 0, 2, 1, 0}) {
    SCOPED_TRACE(tab);
    ClickTab(tab);
    ASSERT_EQ(w.ShownPicture(), picturesOfTabs[tab]);
    const wxSize own = ProgramImage(picturesOfTabs[tab]).GetPreferredLogicalSizeFor(picture);
    EXPECT_TRUE(PumpUntil([&] { return picture->GetSize() == own; }))
        << picture->GetSize().x << "x" << picture->GetSize().y;
    const wxPoint centre = picture->GetRect().GetPosition() + own / 2;
    const wxPoint boxCentre = box.GetPosition() + box.GetSize() / 2;
    // Halving whole pixels can lose one: a 61 pixel picture placed at 19 in a 100 pixel box has
    // its centre at 19 + 30 = 49, against 50.
    EXPECT_LE(std::abs(centre.x - boxCentre.x), 1);
    EXPECT_LE(std::abs(centre.y - boxCentre.y), 1);
    EXPECT_EQ(picture->GetBitmap().GetSize(), own);
  }
}

// Tab walks the controls in the order they were made, each page's after the tab strip that shows
// it, the panel's while it is unfolded; Shift+Tab walks back. The history buttons of the page shown
// are enabled, so that each is a stop.
TEST_F(RealInputTest, TabWalksTheCreationOrderFoldedUnfoldedAndAfterATabSwitch) {
  MainDialog& w = OpenForInput();
  // Two new texts and one step back leave a text on either side of the one shown, so both Back and
  // Forward are enabled.
  auto enableHistory = [&] {
    Click(Main().again);
    Click(Main().again);
    Click(Page().back);
  };
  auto walk = [&](bool unfolded) {
    std::vector<wxWindow*> order = {Main().again, Main().copy,    w.StyleTabs(), Page().output,
                                    Page().back,  Page().forward, Main().more};
    if (unfolded) {
      const OptionsPanel::PanelControls& c = Panel().Controls();
      // The panel's controls come between More and About, which makes 14 stops instead of 8.
      order.insert(order.end(), {c.countField, c.capitalise, c.alwaysOnTop, c.levelList,
                                 c.setDefaultTab, c.toolTips});
    }
    order.push_back(Main().about);
    return order;
  };
  struct Phase {
    const char* name;
    std::function<void()> before;
    bool unfolded;
  };
  const Phase phases[] = {
      {"folded", enableHistory, false},
      {"unfolded",
       [&] {
         ClickAt(Main().more);
         PumpUntil([&] { return Panel().IsShown(); });
       },
       true},
      {"after a tab switch",
       [&] {
         ClickTab(1);
         // The page now shown has history buttons of its own, which need enabling again.
         enableHistory();
       },
       true},
      {"folded again after the switch",
       [&] {
         ClickAt(Main().more);
         PumpUntil([&] { return !Panel().IsShown(); });
       },
       false},
  };
  for (const Phase& phase : phases) {
    SCOPED_TRACE(phase.name);
    phase.before();
    const std::vector<wxWindow*> order = walk(phase.unfolded);
    // About is the last stop, so the first Tab must wrap round to Again and the last one ends on
    // About.
    Main().about->SetFocus();
    Pump();
    for (wxWindow* expected : order) {
      PressKeys("Tab");
      EXPECT_TRUE(PumpUntil([&] { return HoldingFocus(w, order) == expected; }))
          << "expected " << Describe(expected) << ", focus on " << Describe(HoldingFocus(w, order));
    }
    // From About one step back is the last but one entry: More when folded, the toolTips box when
    // unfolded.
    PressKeys("shift+Tab");
    EXPECT_TRUE(PumpUntil([&] { return HoldingFocus(w, order) == order[order.size() - 2]; }));
  }
}

TEST_F(RealInputTest, TheAboutTextIsATabStopAndScrollsByKeyboardToItsEnd) {
  MainDialog& w = OpenForInput();
  AboutDialog box("Scornsmith", "v3.01", AboutDescription(), wxBitmapBundle(), &w);
  // Show returns at once, where ShowModal would hold the test until the box closed.
  box.Show();
  box.OnInitDialog();
  box.Raise();
  PointAt(&box, wxPoint(2, 2));
  auto* text = box.Controls().text;
  ASSERT_NE(text, nullptr);
  // The first Tab counts from OK, so the focus must have settled there before a key is sent.
  ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == box.Controls().ok; }));
  PressKeys("Tab");
  ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == text; }))
      << (wxWindow::FindFocus() ? wxWindow::FindFocus()->GetId() : 0);
  // On GTK the count stays 0 until the text has been laid out; a top line read before that would
  // mean nothing.
  ASSERT_TRUE(PumpUntil([&] { return LinesShown(*text).total > 0; }));
  const ShownLines shown = LinesShown(*text);
  EXPECT_EQ(shown.top, 0);
  PressKeys("ctrl+End");
  EXPECT_TRUE(PumpUntil([&] { return LinesShown(*text).top > 0; })) << "the end scrolls into view";
  // Tab must leave the text box and not be taken as input by it.
  PressKeys("Tab");
  EXPECT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == box.Controls().visitWebsite; }));
}

}  // namespace
}  // namespace scornsmith::testing
