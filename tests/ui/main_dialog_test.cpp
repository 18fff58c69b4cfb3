// The main window driven as a user drives it: start-up, the data-file messages, the tabs and
// their pictures and labels, the history buttons, the clipboard, More / Less and the scroll.
#include <wx/button.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/stattext.h>
#include <wx/testing.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/tooltip.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/texts.h"
#include "real_input.h"
#include "screen_probe.h"
#include "ui/controls/images.h"
#include "ui/windows/about_box.h"
#include "ui/windows/about_dialog.h"
#include "window_test.h"

namespace scornsmith::testing {
namespace {

// Reads the label of whichever page Page() returns at the call, so the result follows the selected
// tab. The cast is unchecked: the label control has to be a wxStaticText.
std::string LabelText(MainDialog& window) {
  return static_cast<wxStaticText*>(window.Page().label)->GetLabel().ToStdString();
}

// Text without a space comes back whole, because find then gives npos and substr runs to the end.
std::string LeadWord(const std::string& text) { return text.substr(0, text.find(' ')); }

// The search resumes one character after each hit, so overlapping matches count as well: "aa"
// occurs twice in "aaa".
int CountOf(const std::string& text, const std::string& part) {
  int n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

class MainDialogTest : public WindowTest {};

TEST_F(MainDialogTest, FirstStartShowsOneArabianInsultAndWritesNothing) {
  WriteDataFile();
  MainDialog& w = Open();
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(w.StyleTabs()->GetPageCount(), 2u);
  EXPECT_EQ(w.StyleTabs()->GetSelection(), 0);
  EXPECT_EQ(w.ShownPicture(), kArabianPicture);
  EXPECT_EQ(LeadWord(w.ShownText()), "May");
  // One line break, and the next check finds it at the very end, so the text is a single insult.
  EXPECT_EQ(CountOf(w.ShownText(), "\r\n"), 1);
  EXPECT_EQ(w.ShownText().substr(w.ShownText().size() - 2), "\r\n");
  // The box holds "\n" where the engine's text has "\r\n". Cutting the last two characters and
  // adding "\n" is enough only because a single insult has no other break.
  EXPECT_EQ(w.OutputBox()->GetValue().ToStdString(),
            w.ShownText().substr(0, w.ShownText().size() - 2) + "\n");
  EXPECT_EQ(LabelText(w), "99,999 combinations available");
  EXPECT_FALSE(w.Page().back->IsEnabled());
  EXPECT_FALSE(w.Page().forward->IsEnabled());
  EXPECT_FALSE(Panel().IsShown());
  EXPECT_FALSE(w.IsAlwaysOnTop());
  EXPECT_TRUE(w.Tooltips().Active());
  EXPECT_FALSE(ProfileExists());
}

TEST_F(MainDialogTest, EachTabShowsItsPictureLabelAndStyle) {
  WriteDataFile();
  // Without level=1 there would be two tabs, as at a first start, and the Modern case would have
  // no page to choose.
  WriteProfile("level=1\n");
  MainDialog& w = Open();
  ASSERT_EQ(w.StyleTabs()->GetPageCount(), 3u);
  struct Case {
    int tab;
    int picture;
    const char* label;
    const char* lead;
  };
  // Arabian comes last because it is the tab selected at start: returning to it is then a real
  // change, and the loop ends with Arabian's text shown for the checks below.
  const Case cases[] = {
      {1, kShakespeareanPicture, "999 combinations available", "Thou"},
      {2, kModernPicture, "1,000 combinations available", "You"},
      {0, kArabianPicture, "99,999 combinations available", "May"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    ChooseTab(c.tab);
    EXPECT_EQ(w.ShownPicture(), c.picture);
    EXPECT_EQ(LabelText(w), c.label);
    EXPECT_EQ(LeadWord(w.ShownText()), c.lead);
    EXPECT_EQ(w.StyleTabs()->GetPageText(c.tab).ToStdString(),
              std::string(c.tab == 0   ? "Arabian"
                          : c.tab == 1 ? "Shakespearean"
                                       : "Modern"));
  }
  // Coming back to a style shows its current text instead of making a new one.
  const std::string arabian = w.ShownText();
  ChooseTab(1);
  ChooseTab(0);
  EXPECT_EQ(w.ShownText(), arabian);
  // All three styles have made a text by now, yet the size is 1: the history counted here is that
  // of the style shown, and the two tab changes added nothing to it.
  EXPECT_EQ(w.Engine().HistorySize(), 1);
}

// Five Arabian lists of 10,000 words make 10^20 - 1 combinations, more than 64 bits count: the
// label says so rather than showing a wrapped number.
TEST_F(MainDialogTest, LabelOfACountPastEvery64BitNumberSaysSo) {
  // The last five sizes are the Arabian lists. 10,000 to the fifth power is 10^20, while 64 bits
  // end near 1.8 x 10^19.
  WriteDataFile({1, 1, 1, 1, 1, 1, 1, 10000, 10000, 10000, 10000, 10000});
  MainDialog& w = Open();
  EXPECT_EQ(LabelText(w), "more than 18,446,744,073,709,551,615 combinations available");
}

TEST_F(MainDialogTest, DefaultTabFallsBackToTheFirstWhenItNamesNoTab) {
  WriteDataFile();
  struct Case {
    const char* profile;
    int selected;
    const char* lead;
  };
  // The saved tab counts only if the window has it. tab=2 falls back to 0 with two tabs but
  // selects Modern once level=1 adds the third; a negative or too large number also gives 0.
  const Case cases[] = {
      {"tab=1\n", 1, "Thou"}, {"tab=2\n", 0, "May"}, {"tab=2\nlevel=1\n", 2, "You"},
      {"tab=-1\n", 0, "May"}, {"tab=7\n", 0, "May"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.profile);
    WriteProfile(c.profile);
    MainDialog& w = Open();
    EXPECT_EQ(w.StyleTabs()->GetSelection(), c.selected);
    EXPECT_EQ(LeadWord(w.ShownText()), c.lead);
    EXPECT_EQ(w.ShownPicture(), c.selected == 1   ? kShakespeareanPicture
                                : c.selected == 2 ? kModernPicture
                                                  : kArabianPicture);
    // The window is closed before the next round so that each Open starts from the profile just
    // written.
    Close();
  }
}

TEST_F(MainDialogTest, DataFileFailuresAreToldAndTheStylesStayUsable) {
  struct Case {
    const char* name;
    // The table's lambdas capture nothing and get the fixture as an argument, through which they
    // reach its work folder.
    std::function<void(WindowTest&)> prepare;
    std::string message;
  };
  const Case cases[] = {
      {"no file", [](WindowTest&) {},
       "The following error occurred whilst trying to open insultdata.dat:\n\n\"insultdata.dat "
       "was not found.\"\n\nPlease write this down and contact the author."},
      {"another version",
       [](WindowTest& t) {
         // The explicit length 6 keeps the zero bytes; built from the literal alone, the string
         // would end before the first of them. The stream is a temporary, so the file is flushed
         // and closed before the window opens it.
         std::ofstream(t.work + "/insultdata.dat", std::ios::binary)
             << std::string("\x02\x00\x01\x00\x00\x00", 6);
       },
       "Obsolete or incompatible insultdata.dat file.  You probably have the beta version\n"
       "Please visit the Scornsmith web page to get a current version"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears away what an earlier case left. Removing a file that does not exist is no error here.
    std::filesystem::remove(work + "/insultdata.dat");
    c.prepare(*this);
    // Messages pile up across windows, so without this the second case would count the first one's
    // message too.
    platform.messages.clear();
    MainDialog& w = Open();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0], c.message);
    EXPECT_EQ(w.ShownText(), "May ???? ???? ???? ???? ????\r\n");
    EXPECT_EQ(LabelText(w), "0 combinations available");
    Close();
  }
}

TEST_F(MainDialogTest, DataFileThatBreaksOffNamesTheFileAndLeavesEmptyStyles) {
  WriteDataFile();
  const std::string path = work + "/insultdata.dat";
  // Half the file keeps its beginning intact, so this failure comes while reading on, unlike the
  // missing file and the wrong version above.
  std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
  MainDialog& w = Open();
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_NE(platform.messages[0].find("insultdata.dat:\n\n\""), std::string::npos);
  // With the opening sentence of the missing-file message, the first mention of the name fills
  // positions 51 to 64 and the quoted text starts at 69. Searching from 70 therefore skips that
  // mention and can only find one inside the quoted text.
  EXPECT_NE(platform.messages[0].find("insultdata.dat", 70), std::string::npos)
      << "the failure's own text names the file: " << platform.messages[0];
  // Its name crosses into the box as a file name (the installed copy's path may hold any
  // letters), not as code-page text.
  EXPECT_EQ(platform.messageFileNames[0], "insultdata.dat");
  EXPECT_EQ(LabelText(w), "0 combinations available");
  Click(Main().again);
  EXPECT_EQ(w.ShownText(), "May ???? ???? ???? ???? ????\r\n");
  ChooseTab(1);
  // Three marks for three lists: the failure leaves the other style empty as well, not only the
  // one shown at start.
  EXPECT_EQ(w.ShownText(), "Thou ???? ???? ????\r\n");
}

TEST_F(MainDialogTest, HistoryButtonsFollowAWalkThroughTheHistory) {
  WriteDataFile();
  MainDialog& w = Open();
  // Both pointers stay good for the whole walk because the test never leaves this tab.
  wxWindow* back = w.Page().back;
  wxWindow* forward = w.Page().forward;
  const std::string first = w.ShownText();
  Click(Main().again);
  const std::string second = w.ShownText();
  // The new text is the second of two and the one shown: there is something behind it and nothing
  // ahead, so exactly one button is enabled. Going back reverses both states.
  EXPECT_TRUE(back->IsEnabled());
  EXPECT_FALSE(forward->IsEnabled());
  Click(Page().back);
  EXPECT_EQ(w.ShownText(), first);
  EXPECT_EQ(w.OutputBox()->GetValue().ToStdString(), first.substr(0, first.size() - 2) + "\n");
  EXPECT_FALSE(back->IsEnabled());
  EXPECT_TRUE(forward->IsEnabled());
  Click(Page().forward);
  EXPECT_EQ(w.ShownText(), second);
  EXPECT_TRUE(back->IsEnabled());
  EXPECT_FALSE(forward->IsEnabled());
}

TEST_F(MainDialogTest, CountZeroShowsTheRangeMessageAndAnEmptyTextJoinsTheHistory) {
  WriteDataFile();
  MainDialog& w = Open();
  TypeCount("0");
  // Typing the 0 already brings up the range message. Clearing here leaves only the one caused by
  // the button.
  platform.messages.clear();
  Click(Main().again);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0], "Please enter an integer between 1 and 500.");
  // The refused number is still used after the message: zero insults make an empty text without
  // even a line break, and it becomes entry 2 behind the start text.
  EXPECT_EQ(w.ShownText(), "");
  EXPECT_EQ(w.OutputBox()->GetValue(), "");
  EXPECT_EQ(w.Engine().HistorySize(), 2);
  EXPECT_TRUE(w.Page().back->IsEnabled());
}

TEST_F(MainDialogTest, CopyPutsExactlyTheShownTextOnTheClipboard) {
  WriteDataFile();
  MainDialog& w = Open();
  const std::string first = w.ShownText();
  Click(Main().copy);
  TypeCount("3");
  Click(Main().again);
  Click(Main().copy);
  // Going back shows the first text while the batch of three remains the newest, so the third copy
  // tells the shown text from the latest one.
  Click(Page().back);
  Click(Main().copy);
  ASSERT_EQ(platform.clipboard.size(), 3u);
  EXPECT_EQ(platform.clipboard[0], first);
  // Every insult ends in its own break, so three insults hold three, the last one closing the
  // text.
  EXPECT_EQ(CountOf(platform.clipboard[1], "\r\n"), 3);
  EXPECT_EQ(platform.clipboard[1].substr(platform.clipboard[1].size() - 2), "\r\n");
  EXPECT_EQ(platform.clipboard[2], first);
}

TEST_F(MainDialogTest, MoreThenLessRestoresTheHeight) {
  WriteDataFile();
  MainDialog& w = Open();
  const wxSize before = w.GetClientSize();
  const int panelHeight = Panel().GetClientSize().y;
  // A height of 0 would let the size checks below pass without the window growing at all.
  ASSERT_GT(panelHeight, 0);
  auto* more = static_cast<wxButton*>(w.Controls().more);
  Click(Main().more);
  // The new size may arrive some time after the click, so events are pumped until it does. The
  // result is not tested here, since the next line compares the whole size and reports the actual
  // values.
  PumpUntil([&] { return w.GetClientSize().y == before.y + panelHeight; });
  EXPECT_EQ(w.GetClientSize(), wxSize(before.x, before.y + panelHeight));
  EXPECT_TRUE(Panel().IsShown());
  EXPECT_TRUE(Panel().IsEnabled());
  // The panel starts where the old client area ended: a height of 300 with a panel of 120 gives
  // 420, with the panel at y = 300.
  EXPECT_EQ(Panel().GetPosition(), wxPoint(0, before.y));
  // The mnemonic is E in both captions, so the same key opens and closes the panel.
  EXPECT_EQ(more->GetLabel(), "L&ess <<");
  Click(Main().more);
  PumpUntil([&] { return w.GetClientSize().y == before.y; });
  EXPECT_EQ(w.GetClientSize(), before);
  EXPECT_FALSE(Panel().IsShown());
  EXPECT_FALSE(Panel().IsEnabled());
  EXPECT_EQ(more->GetLabel(), "Mor&e >>");
}

TEST_F(MainDialogTest, MoreThanSixInsultsScrollDownByTheLinesBeyondSix) {
  WriteDataFile();
  MainDialog& w = Open();
  wxTextCtrl* box = w.OutputBox();
  // Every insult of the fixture wraps, so six of them already overflow the box: staying at the
  // top is a choice. Past six, the first shown line is the one six lines before the end (the
  // empty line after the last break counting), whole.
  struct Case {
    const char* count;
    bool scrolled;
  };
  // The closing 6 after 40 proves that a short batch goes back to the top instead of keeping the
  // earlier scroll position.
  const Case cases[] = {{"6", false}, {"7", true}, {"40", true}, {"6", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    TypeCount(c.count);
    Click(Main().again);
    auto settled = [&] {
      const ShownLines shown = LinesShown(*box);
      return shown.total > 6 && shown.top == (c.scrolled ? shown.total - 6 : 0) &&
             shown.cutOff == 0;
    };
    EXPECT_TRUE(PumpUntil(settled));
    const ShownLines shown = LinesShown(*box);
    // Six insults wrapped onto two lines each, plus the empty last line, make 13. Unwrapped they
    // would make only 7.
    EXPECT_GT(shown.total, 12) << "the insults wrap";
    EXPECT_EQ(shown.top, c.scrolled ? shown.total - 6 : 0);
    EXPECT_EQ(shown.cutOff, 0) << "the top line is whole";
  }
}

TEST_F(MainDialogTest, TooltipsSavedOffStayOffUntilSwitchedOn) {
  WriteDataFile();
  WriteProfile("tooltips=0\n");
  MainDialog& w = Open();
  EXPECT_FALSE(w.Tooltips().Active());
  EXPECT_EQ(w.Controls().again->GetToolTip(), nullptr);
  EXPECT_EQ(Panel().Controls().capitalise->GetToolTip(), nullptr);
  // A page's controls are made when it is first shown, with the tips as they then stand.
  ChooseTab(1);
  EXPECT_EQ(Page().back->GetToolTip(), nullptr);
  // Kept because Page() follows the selected tab: the switch is thrown while Arabian is shown, and
  // this pointer tells whether a page out of sight gets its tips too.
  wxWindow* shakespeareanBack = Page().back;
  ChooseTab(0);
  Toggle(Panel().Controls().toolTips);
  ASSERT_NE(w.Controls().again->GetToolTip(), nullptr);
  EXPECT_EQ(w.Controls().again->GetToolTip()->GetTip(), "Generate the insult(s)");
  ASSERT_NE(Panel().Controls().capitalise->GetToolTip(), nullptr);
  EXPECT_EQ(Panel().Controls().capitalise->GetToolTip()->GetTip(),
            "Capitalise the initial word of each insult");
  ASSERT_NE(shakespeareanBack->GetToolTip(), nullptr);
  EXPECT_EQ(shakespeareanBack->GetToolTip()->GetTip(), "Undo");
  // The window's six own, and three on each page shown so far.
  EXPECT_EQ(w.Tooltips().Size(), 12u);
  EXPECT_EQ(Panel().Tooltips().Size(), 7u);
  // A page added later takes the tips as they stand, and takes them away when it goes.
  Choose(Panel().Controls().levelList, 1);
  // Showing the Modern page for the first time builds its controls and registers their three tips:
  // 12 + 3 = 15. Choosing the level only adds the tab.
  ChooseTab(2);
  ASSERT_NE(Page().back->GetToolTip(), nullptr);
  EXPECT_EQ(Page().back->GetToolTip()->GetTip(), "Undo");
  EXPECT_EQ(w.Tooltips().Size(), 15u);
  // Lowering the level removes the page with its controls, and their three entries have to go with
  // them: 15 - 3 = 12.
  Choose(Panel().Controls().levelList, 0);
  EXPECT_EQ(w.Tooltips().Size(), 12u);
  Toggle(Panel().Controls().toolTips);
  EXPECT_EQ(w.Controls().again->GetToolTip(), nullptr);
  EXPECT_EQ(shakespeareanBack->GetToolTip(), nullptr);
}

TEST_F(MainDialogTest, AboutOpensFromTheButtonAndFromTheWindowMenu) {
  WriteDataFile();
  MainDialog& w = Open();
  Click(Main().about);
  EXPECT_EQ(aboutOpened, 1);
  // The caller owns the menu it gets, so the unique_ptr deletes it.
  std::unique_ptr<wxMenu> menu(w.CreateWindowMenu());
  wxMenuItem* item = menu->FindItem(MainDialog::kAboutCommand);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->GetItemLabel(), "&About Scornsmith...");
  // The command is sent straight to the window, since popping the menu up would start a loop that
  // waits for a user.
  wxCommandEvent chosen(wxEVT_MENU, MainDialog::kAboutCommand);
  w.ProcessWindowEvent(chosen);
  EXPECT_EQ(aboutOpened, 2);
  EXPECT_EQ(AboutDescription().find("Scornsmith is a silly little program"), 0u);
  EXPECT_NE(AboutDescription().find(".\r\n\r\nBe sure to check "), std::string::npos);
}

TEST_F(MainDialogTest, RightClickOffersAboutExceptInTheTextBoxes) {
  if (!RealInputAvailable()) GTEST_SKIP() << "no xdotool or no display";
  WriteDataFile();
  MainDialog& w = Open();
  PointAt(&w, wxPoint(2, 2));
  // The count field sits on the options panel, which has to be open before it can be clicked.
  Click(Main().more);
  w.Raise();
  Pump();
  // The first entry of each of our menus that opens; a text box's own menu is the toolkit's.
  std::vector<std::string> opened;
  w.Bind(wxEVT_MENU_OPEN, [&](wxMenuEvent& event) {
    wxMenu* menu = event.GetMenu();
    // A menu without entries is noted as an empty string, so its opening still shows up against a
    // case that expects no menu.
    opened.push_back(menu && menu->GetMenuItemCount() != 0
                         ? menu->FindItemByPosition(0)->GetItemLabel().ToStdString()
                         : std::string());
    event.Skip();
  });
  // A popup menu runs its own loop until the user leaves it with Escape. Where no menu opens,
  // the Escape closes the window, so the count field, whose own menu may not show here, is last.
  wxTimer leave;
  leave.Bind(wxEVT_TIMER, [](wxTimerEvent&) { PressKeys("Escape"); });
  struct Case {
    const char* name;
    wxWindow* control;
    std::vector<std::string> menus;
  };
  const Case cases[] = {
      {"button", w.Controls().again, {"&About Scornsmith..."}},
      {"output box", w.OutputBox(), {}},
      {"count field", Panel().Controls().countField, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    opened.clear();
    PointAt(c.control, wxPoint(5, 5));
    // Started before the click, because the click may lead into the menu's own loop, where only
    // the timer can still send Escape.
    leave.Start(300, wxTIMER_ONE_SHOT);
    ClickAt(c.control, wxPoint(5, 5), 3);
    // The condition is never true, so this simply pumps for 500 ms, longer than the timer's 300
    // ms.
    PumpUntil([] { return false; }, std::chrono::milliseconds(500));
    // Keeps a late Escape from reaching the next case.
    leave.Stop();
    EXPECT_EQ(opened, c.menus);
  }
}

// Answers the About box's modal run, noting the window it was opened over and the lines it shows
// (UTF-8): its caption, its name-and-version line, its copyright line, then its text.
class ExpectAboutBox : public wxExpectModalBase<AboutDialog, ExpectAboutBox> {
 public:
  ExpectAboutBox(wxWindow** parent, std::string* shown) : parent(parent), shown(shown) {}

 protected:
  // Runs in place of the modal loop, so nobody has to close the box. The method is const, yet it
  // can report back because it writes through the two pointers.
  int OnInvoked(AboutDialog* box) const override {
    *parent = box->GetParent();
    // The box is never really shown, so its set-up is called by hand before the controls are read.
    box->OnInitDialog();
    const AboutDialog::AboutControls& c = box->Controls();
    *shown = std::string(box->GetTitle().ToUTF8()) + "\n" +
             std::string(c.nameAndVersion->GetLabelText().ToUTF8()) + "\n" +
             std::string(c.copyright->GetLabelText().ToUTF8()) + "\n" +
             std::string(c.text->GetValue().ToUTF8());
    return wxID_OK;
  }

 private:
  // Both point at variables of the test, which must outlive the expectation.
  wxWindow** parent;
  std::string* shown;
};

// The box shows the command line's copyright and licence lines; what it shows is kept in the
// build folder, where the page's test compares the page's About box with it.
TEST_F(MainDialogTest, TheProgramsAboutOpenerRunsTheAboutBoxOverTheWindow) {
  WriteDataFile();
  MainDialog& w = Open();
  wxWindow* parent = nullptr;
  std::string shown;
  wxTEST_DIALOG(OpenAboutBox(w), ExpectAboutBox(&parent, &shown));
  EXPECT_EQ(parent, &w);
  std::istringstream version(VersionLines("scornsmith"));
  std::string nameLine, copyright, licence;
  std::getline(version, nameLine);
  std::getline(version, copyright);
  std::getline(version, licence);
  std::istringstream lines(shown);
  std::string title, name, shownCopyright;
  std::getline(lines, title);
  std::getline(lines, name);
  std::getline(lines, shownCopyright);
  EXPECT_EQ(title, "About " + name);
  // Everything after the first space is taken as the version: "scornsmith 1.2" would give
  // "Scornsmith v1.2".
  EXPECT_EQ(name, "Scornsmith v" + nameLine.substr(nameLine.find(' ') + 1));
  EXPECT_EQ(shownCopyright, copyright);
  // The licence line has to open a paragraph, after an empty line, and be followed by more words
  // on the same line.
  EXPECT_NE(shown.find("\n\n" + licence + " "), std::string::npos) << shown;
  // Binary mode keeps the bytes exactly as shown. The EXPECT checks above do not stop the test, so
  // the file is written even when one of them fails.
  std::ofstream(std::filesystem::path(SCORNSMITH_TEST_BINARY_DIR) / "about-box.txt",
                std::ios::binary)
      << shown;
}

TEST_F(MainDialogTest, KeyboardMnemonicsPressTheirButtons) {
  if (!RealInputAvailable()) GTEST_SKIP() << "no xdotool or no display";
  WriteDataFile();
  MainDialog& w = Open();
  PointAt(&w, wxPoint(2, 2));
  w.Raise();
  // Focus rests on a button other than the one Alt+A presses, so a second history entry can only
  // come from the mnemonic.
  w.Controls().about->SetFocus();
  Pump();
  PressKeys("alt+a");  // "&Again please!"
  // Real key presses come back through the display, so each effect is waited for before the next
  // key is sent.
  ASSERT_TRUE(PumpUntil([&] { return w.Engine().HistorySize() == 2; }));
  PressKeys("alt+e");  // "Mor&e >>"
  EXPECT_TRUE(PumpUntil([&] { return Panel().IsShown(); }));
  PressKeys("alt+b");  // "A&bout"
  EXPECT_TRUE(PumpUntil([&] { return aboutOpened == 1; }));
}

TEST_F(MainDialogTest, EnterPressesAFocusedButtonAndElseClosesTheWindowAsEscapeDoes) {
  if (!RealInputAvailable()) GTEST_SKIP() << "no xdotool or no display";
  WriteDataFile();
  MainDialog& w = Open();
  PointAt(&w, wxPoint(2, 2));
  w.Raise();
  w.Controls().again->SetFocus();
  Pump();
  PressKeys("Return");
  ASSERT_TRUE(PumpUntil([&] { return w.Engine().HistorySize() == 2; }));
  EXPECT_TRUE(w.IsShown());
  // With the focus in a text box no button takes the key, and Return closes the window instead.
  w.OutputBox()->SetFocus();
  Pump();
  PressKeys("Return");
  EXPECT_TRUE(PumpUntil([&] { return !w.IsShown(); }));
  // Both keys close the window, and only the return code tells them apart: OK for Return, cancel
  // for Escape.
  EXPECT_EQ(w.GetReturnCode(), wxID_OK);
  EXPECT_EQ(w.Engine().HistorySize(), 2);

  // Closing merely hid the window, so the same object can be shown again for the second key.
  w.Show();
  w.Raise();
  w.Controls().again->SetFocus();
  Pump();
  PressKeys("Escape");
  EXPECT_TRUE(PumpUntil([&] { return !w.IsShown(); }));
  EXPECT_EQ(w.GetReturnCode(), wxID_CANCEL);
}

TEST_F(MainDialogTest, HelpKeyOpensTheDocumentationAsTheAboutBoxDoes) {
  if (!RealInputAvailable()) GTEST_SKIP() << "no xdotool or no display";
  WriteDataFile();
  MainDialog& w = Open();
  PointAt(&w, wxPoint(2, 2));
  w.Raise();
  w.Controls().again->SetFocus();
  Pump();
  // Only the third name can be opened, so the list below shows the order of the attempts and that
  // they end at the first success.
  platform.canOpen = [](const std::string& target) { return target == "ReadMe.htm"; };
  PressKeys("F1");
  ASSERT_TRUE(PumpUntil([&] { return platform.opened.size() == 3; }));
  EXPECT_EQ(platform.opened,
            (std::vector<std::string>{"Scornsmith.html", "ReadMe.html", "ReadMe.htm"}));
  EXPECT_TRUE(platform.messages.empty());

  platform.opened.clear();
  platform.canOpen = [](const std::string&) { return false; };
  PressKeys("F1");
  ASSERT_TRUE(PumpUntil([&] { return !platform.messages.empty(); }));
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].rfind("Unable to ", 0), 0u) << platform.messages[0];
  // With every attempt refused a fourth target is tried as well, and the single message comes only
  // after that.
  EXPECT_EQ(platform.opened.size(), 4u);
  EXPECT_TRUE(w.IsShown());
}

}  // namespace
}  // namespace scornsmith::testing
