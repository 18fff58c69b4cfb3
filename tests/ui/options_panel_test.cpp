// The options panel: what it reads at start, what each event writes to the profile, the
// count field's validation, the level warning and the Modern tab, always on top, the up-down.
#include "ui/windows/options_panel.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>

#include <map>
#include <sstream>

#include "real_input.h"
#include "settings/profile_settings.h"
#include "ui/controls/images.h"
#include "window_test.h"

namespace scornsmith::testing {
namespace {

constexpr char kWarning[] =
    "Whilst Scornsmith draws the line at downright obscenity and racial slurs, \n"
    "some of the content is certainly not Politically Correct. \n"
    "You have elected to enable features of Scornsmith that some people \n"
    "have been offended by, namely the modern style of insult.\n"
    "If you find this option upsets you then you can easily turn it off again, \n"
    "or stop using the program entirely.  You have been warned.";
constexpr char kRange[] = "Please enter an integer between 1 and 500.";

// The profile's lines after the section header, line breaks as "|".
std::string Entries(const std::string& profile) {
  std::istringstream in(profile);
  std::string line;
  std::string out;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line == "[settings]") continue;
    out += line + "|";
  }
  return out;
}

class OptionsPanelTest : public WindowTest {
 protected:
  void SetUp() override { WriteDataFile(); }
  bool Checked(wxCheckBox* box) { return box->GetValue(); }
};

TEST_F(OptionsPanelTest, ShowsTheSavedOptionsWithoutApplyingOrWritingThem) {
  const std::string saved = "num=12\ncaps=0\nontop=1\nlevel=1\ntooltips=0\n";
  WriteProfile(saved);
  MainDialog& w = Open();
  // The options are in force from the start; the controls are built when the panel first shows.
  EXPECT_FALSE(Panel().ControlsBuilt());
  EXPECT_EQ(Panel().Values().insultCount, 12);
  Click(Main().more);
  ASSERT_TRUE(Panel().ControlsBuilt());
  EXPECT_EQ(Panel().Controls().countField->GetValue(), "12");
  EXPECT_FALSE(Checked(Panel().Controls().capitalise));
  EXPECT_TRUE(Checked(Panel().Controls().alwaysOnTop));
  EXPECT_EQ(Panel().Controls().levelList->GetSelection(), 1);
  EXPECT_FALSE(Checked(Panel().Controls().toolTips));
  EXPECT_FALSE(w.IsAlwaysOnTop());
  EXPECT_EQ(w.StyleTabs()->GetPageCount(), 3u);
  EXPECT_EQ(w.ShownText().substr(0, 4), "may ");
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(Profile(), "[settings]\n" + saved);
}

TEST_F(OptionsPanelTest, OutOfRangeProfileValuesAreShownAndCheckedAtTheFirstText) {
  struct Case {
    const char* profile;
    const char* countText;
    int level;
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      {"num=65537\n", "1", 0, {}},  // only the low 16 bits are kept
      {"num=600\n", "600", 0, {kRange}},
      {"num=65535\n", "-1", 0, {kRange}},
      {"level=5\n", "1", 1, {}},  // brought into range: the Modern style offered
      {"num=abc\ncaps=\x01\xff\n", "0", 0, {kRange}},  // a value that is no number reads 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.profile);
    WriteProfile(c.profile);
    platform.messages.clear();
    Open();
    EXPECT_EQ(Panel().Controls().countField->GetValue(), c.countText);
    EXPECT_EQ(Panel().Controls().levelList->GetSelection(), c.level);
    EXPECT_EQ(platform.messages, c.messages);
    Close();
  }
}

// A check state or level edited by hand outside its range is shown brought into it, is in force
// so, and is written so at the next save: "tooltips=5" switches tooltips and the box on alike.
TEST_F(OptionsPanelTest, HandEditedStatesAreShownInRangeAndRewrittenAtTheNextSave) {
  const std::string saved = "caps=-3\nontop=7\nlevel=-1\ntooltips=5\n";
  WriteProfile(saved);
  MainDialog& w = Open();
  const OptionsPanel::PanelControls& c = Panel().Controls();
  EXPECT_FALSE(c.capitalise->GetValue());
  EXPECT_TRUE(c.alwaysOnTop->GetValue());
  EXPECT_EQ(c.levelList->GetSelection(), 0);
  EXPECT_TRUE(c.toolTips->GetValue());
  EXPECT_TRUE(w.Tooltips().Active());
  EXPECT_TRUE(Panel().Tooltips().Active());
  EXPECT_EQ(Panel().Values(), (Options{1, 0, 1, 0, 1}));
  EXPECT_FALSE(w.IsAlwaysOnTop());
  EXPECT_EQ(Profile(), "[settings]\n" + saved) << "nothing written before a change";
  TypeCount("2");
  EXPECT_EQ(Entries(Profile()), "caps=0|ontop=1|level=0|tooltips=1|num=2|");
}

TEST_F(OptionsPanelTest, EachEventWritesItsKeys) {
  struct Case {
    const char* name;
    std::function<void(WindowTest&)> act;
    const char* entries;
  };
  const Case cases[] = {
      // Only what changed is written, so that another copy's changes to the rest stand.
      {"capitalise", [](WindowTest& t) { t.Toggle(t.Panel().Controls().capitalise); }, "caps=0|"},
      {"count typed", [](WindowTest& t) { t.TypeCount("12"); }, "num=12|"},
      {"always on top", [](WindowTest& t) { t.Toggle(t.Panel().Controls().alwaysOnTop); },
       "ontop=1|"},
      {"level", [](WindowTest& t) { t.Choose(t.Panel().Controls().levelList, 1); }, "level=1|"},
      {"a change and its undoing",
       [](WindowTest& t) {
         t.Toggle(t.Panel().Controls().capitalise);
         t.TypeCount("3");
         t.Toggle(t.Panel().Controls().capitalise);
       },
       "caps=1|num=3|"},
      {"tooltips", [](WindowTest& t) { t.Toggle(t.Panel().Controls().toolTips); }, "tooltips=0|"},
      {"default tab",
       [](WindowTest& t) {
         t.ChooseTab(1);
         t.Click(t.Panel().Controls().setDefaultTab);
       },
       "tab=1|"},
      {"a tab alone", [](WindowTest& t) { t.ChooseTab(1); }, ""},
      {"a generation alone", [](WindowTest& t) { t.Click(t.Main().again); }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(config + "/scornsmith/Scornsmith.ini");
    Open();
    c.act(*this);
    EXPECT_EQ(Entries(Profile()), c.entries);
    Close();
  }
}

// Two running copies on one profile, each changing other options: every change stands.
TEST_F(OptionsPanelTest, TwoCopiesKeepEachOthersChanges) {
  MainDialog& first = Open();
  auto* second = new MainDialog(ProgramSettings());
  ASSERT_TRUE(second->CreateWindow());
  second->Show();
  Pump();
  window = second;
  Toggle(Panel().Controls().toolTips);
  window = &first;
  Toggle(Panel().Controls().capitalise);
  window = second;
  TypeCount("7");
  window = &first;
  Choose(Panel().Controls().levelList, 1);
  EXPECT_EQ(Entries(Profile()), "tooltips=0|caps=0|num=7|level=1|");
  second->Destroy();
  Pump();
}

TEST_F(OptionsPanelTest, CountFieldMessagesStopTheExchangeAtTheCount) {
  Open();
  Toggle(Panel().Controls().capitalise);  // caps=0 now saved
  platform.messages.clear();
  TypeCount("");
  EXPECT_EQ(platform.messages, std::vector<std::string>{"Please enter an integer."});
  EXPECT_EQ(Panel().Values().insultCount, 1);
  EXPECT_EQ(Entries(Profile()), "caps=0|");
  EXPECT_EQ(wxWindow::FindFocus(), Panel().Controls().countField);

  // The range check comes after the number is stored, and the callers go on with it. The
  // check box's change is not read while the count fails, so the z-order stays as it was.
  TypeCount("0");
  platform.messages.clear();
  Toggle(Panel().Controls().alwaysOnTop);
  EXPECT_EQ(platform.messages, (std::vector<std::string>{kRange, kRange}));
  EXPECT_FALSE(window->IsAlwaysOnTop());
  EXPECT_EQ(Entries(Profile()), "caps=0|num=0|");
  long from = 0, to = 0;
  Panel().Controls().countField->GetSelection(&from, &to);
  EXPECT_EQ(to - from, 1);
}

TEST_F(OptionsPanelTest, CountFieldRefusesTypedNonDigitsButTakesAPaste) {
  if (!RealInputAvailable()) GTEST_SKIP() << "no xdotool or no display";
  MainDialog& w = Open();
  Click(Main().more);
  w.Raise();
  PointAt(&w, wxPoint(2, 2));
  wxTextCtrl* field = Panel().Controls().countField;
  field->SetFocus();
  field->SetInsertionPointEnd();
  Pump();
  // Letters and signs typed with Shift are refused like the unshifted ones.
  PressKeys("shift+a plus x exclam 2");
  ASSERT_TRUE(PumpUntil([&] { return field->GetValue().EndsWith("2"); })) << field->GetValue();
  EXPECT_EQ(field->GetValue().ToStdString(), "12");
  EXPECT_TRUE(platform.messages.empty());

  // A paste is not filtered; the exchange then tells the user.
  {
    wxClipboardLocker clipboard;
    ASSERT_TRUE(!!clipboard);
    wxTheClipboard->SetData(new wxTextDataObject("x"));
  }
  field->SetInsertionPointEnd();
  PressKeys("ctrl+v");
  ASSERT_TRUE(PumpUntil([&] { return !platform.messages.empty(); }));
  EXPECT_EQ(field->GetValue().ToStdString(), "12x");
  EXPECT_EQ(platform.messages, std::vector<std::string>{"Please enter an integer."});
}

TEST_F(OptionsPanelTest, AlwaysOnTopFromASavedOneTakesTwoClicks) {
  WriteProfile("ontop=1\n");
  MainDialog& w = Open();
  EXPECT_TRUE(Checked(Panel().Controls().alwaysOnTop));
  EXPECT_FALSE(w.IsAlwaysOnTop());
  Toggle(Panel().Controls().alwaysOnTop);
  EXPECT_FALSE(Checked(Panel().Controls().alwaysOnTop));
  EXPECT_FALSE(w.IsAlwaysOnTop());
  EXPECT_NE(Profile().find("ontop=0"), std::string::npos);
  Toggle(Panel().Controls().alwaysOnTop);
  EXPECT_TRUE(w.IsAlwaysOnTop());
  EXPECT_NE(Profile().find("ontop=1"), std::string::npos);
}

TEST_F(OptionsPanelTest, LevelBringsTheModernTabWithAWarningAndTakesItAway) {
  MainDialog& w = Open();
  const std::string arabian = w.ShownText();
  Choose(Panel().Controls().levelList, 1);
  EXPECT_EQ(platform.messages, std::vector<std::string>{kWarning});
  ASSERT_EQ(w.StyleTabs()->GetPageCount(), 3u);
  EXPECT_EQ(w.StyleTabs()->GetPageText(2), "Modern");
  EXPECT_EQ(w.StyleTabs()->GetSelection(), 0);
  EXPECT_EQ(w.ShownText(), arabian);

  // Removed while another tab is selected: nothing else changes.
  ChooseTab(1);
  const std::string shakespearean = w.ShownText();
  Choose(Panel().Controls().levelList, 0);
  EXPECT_EQ(w.StyleTabs()->GetPageCount(), 2u);
  EXPECT_EQ(w.StyleTabs()->GetSelection(), 1);
  EXPECT_EQ(w.ShownText(), shakespearean);
  EXPECT_EQ(platform.messages.size(), 1u);

  // Removed while selected: back to Arabian's picture, label and current text.
  Choose(Panel().Controls().levelList, 1);
  ChooseTab(2);
  EXPECT_EQ(w.ShownPicture(), kModernPicture);
  Choose(Panel().Controls().levelList, 0);
  EXPECT_EQ(w.StyleTabs()->GetPageCount(), 2u);
  EXPECT_EQ(w.StyleTabs()->GetSelection(), 0);
  EXPECT_EQ(w.ShownPicture(), kArabianPicture);
  EXPECT_EQ(w.ShownText(), arabian);
}

TEST_F(OptionsPanelTest, RemovingTheSelectedModernTabMakesArabiansFirstText) {
  WriteProfile("level=1\ntab=2\n");
  MainDialog& w = Open();
  ASSERT_EQ(w.StyleTabs()->GetSelection(), 2);
  Choose(Panel().Controls().levelList, 0);
  EXPECT_EQ(w.StyleTabs()->GetSelection(), 0);
  EXPECT_EQ(w.ShownText().substr(0, 4), "May ");
  EXPECT_EQ(w.Engine().HistorySize(), 1);
}

TEST_F(OptionsPanelTest, UpDownStepsWithinOneToFiveHundred) {
  Open();
  UpDownButton* spin = Panel().Controls().countSpin;
  ASSERT_EQ(spin->Buddy(), Panel().Controls().countField);
  TypeCount("499");
  spin->Step(+1);
  EXPECT_EQ(Panel().Controls().countField->GetValue(), "500");
  EXPECT_NE(Profile().find("num=500"), std::string::npos);
  std::filesystem::remove(config + "/scornsmith/Scornsmith.ini");
  spin->Step(+1);
  EXPECT_EQ(Panel().Controls().countField->GetValue(), "500");
  EXPECT_FALSE(ProfileExists()) << "a step that changes nothing saves nothing";
  TypeCount("1");
  spin->Step(-1);
  EXPECT_EQ(Panel().Controls().countField->GetValue(), "1");
  spin->Step(+1);
  EXPECT_EQ(Panel().Controls().countField->GetValue(), "2");
}

TEST_F(OptionsPanelTest, HeldArrowRepeatsUntilReleasedAndEndsWithTheWindow) {
  Open();
  Click(Main().more);
  Pump();
  UpDownButton* spin = Panel().Controls().countSpin;
  wxTextCtrl* field = Panel().Controls().countField;
  auto mouse = [&](wxEventType type) {
    wxMouseEvent event(type);
    event.SetPosition(wxPoint(1, 1));  // the upper arrow
    event.SetEventObject(spin);
    spin->ProcessWindowEvent(event);
  };
  mouse(wxEVT_LEFT_DOWN);
  EXPECT_EQ(field->GetValue(), "2");
  ASSERT_TRUE(PumpUntil([&] { return field->GetValue() == "4"; })) << "the step repeats";
  mouse(wxEVT_LEFT_UP);
  const wxString released = field->GetValue();
  wxMilliSleep(150);
  Pump();
  EXPECT_EQ(field->GetValue(), released);

  // Still held when the window goes: the toolkit asserts (a test failure here) on a control
  // destroyed with the mouse captured, and a repeat left running fires into the freed control.
  mouse(wxEVT_LEFT_DOWN);
  ASSERT_TRUE(spin->HasCapture());
  Close();
  PumpUntil([] { return false; }, std::chrono::milliseconds(600));
}

}  // namespace
}  // namespace scornsmith::testing
