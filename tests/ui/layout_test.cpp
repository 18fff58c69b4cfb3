// How the windows read on the screen where the toolkit's controls are larger than their boxes:
// a label on its field's baseline, the controls of a row one height, the About text ending on a
// whole line, a message box's button its own size. Measured on the screen itself where wx
// cannot tell (the ink of the texts), on both systems.
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <optional>

#include "app/texts.h"
#include "screen_probe.h"
#include "ui/controls/images.h"
#include "ui/platform/desktop_platform.h"
#include "ui/windows/about_dialog.h"
#include "window_test.h"

namespace scornsmith::testing {
namespace {

class LayoutTest : public WindowTest {
 protected:
  void SetUp() override { WriteDataFile(); }
};

std::string Name(const wxWindow* control) {
  if (const auto* label = dynamic_cast<const wxStaticText*>(control)) {
    return label->GetLabel().ToStdString();
  }
  if (const auto* button = dynamic_cast<const wxButton*>(control)) {
    return button->GetLabel().ToStdString();
  }
  return wxString(control->GetClassInfo()->GetClassName()).ToStdString();
}

// The screen row the text of control stands on: its ink's lowest row, the texts measured having
// no descenders. A field is read inside its frame.
int Baseline(wxWindow* control) {
  wxRect inside(control->GetClientSize());
  if (dynamic_cast<const wxTextCtrl*>(control)) inside.Deflate(3);
  return LowestInk(*control, inside);
}

TEST_F(LayoutTest, LabelsStandOnTheirFieldsBaselineAndRowsAreOneHeight) {
  MainDialog& w = Open();
  Click(Main().more);
  ASSERT_TRUE(PumpUntil([&] { return Panel().IsShownOnScreen(); }));
  const OptionsPanel::PanelControls& c = Panel().Controls();
  ASSERT_EQ(c.countField->GetValue(), "1");
  // Once drawn where wx says (the window grows by the panel's height first), the count's digit is
  // the field's only ink.
  ASSERT_TRUE(
      PumpUntil([&] { return Baseline(c.countField) >= 0 && Baseline(c.generateLabel) >= 0; }));
  const int field = Baseline(c.countField);
  for (wxWindow* label : {c.generateLabel, c.insultsLabel}) {
    SCOPED_TRACE(Name(label));
    const int own = Baseline(label);
    ASSERT_GE(own, 0) << "no text drawn";
    EXPECT_LE(std::abs(own - field), 2) << "label on " << own << ", the field's text on " << field;
  }

  AboutDialog box("Scornsmith", "v3.01", AboutDescription(), ProgramImage(kProgramIcon), &w);
  box.Show();
  box.OnInitDialog();
  ASSERT_TRUE(PumpUntil([&] { return box.IsShownOnScreen(); }));
  const AboutDialog::AboutControls& about = box.Controls();
  const std::vector<std::vector<const wxWindow*>> rows = {
      {Main().about, Main().more, Main().again, Main().copy},
      {c.levelList, c.setDefaultTab},
      {about.visitWebsite, about.mailAuthor, about.readDocumentation, about.ok},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(Name(row.front()));
    for (const wxWindow* control : row) {
      SCOPED_TRACE(Name(control));
      EXPECT_EQ(control->GetRect().y, row.front()->GetRect().y);
      EXPECT_EQ(control->GetSize().y, row.front()->GetSize().y);
    }
  }
}

TEST_F(LayoutTest, TheAboutTextEndsOnAWholeLine) {
  MainDialog& w = Open();
  AboutDialog box("Scornsmith", "v3.01", AboutDescription(), ProgramImage(kProgramIcon), &w);
  box.Show();
  box.OnInitDialog();
  ASSERT_TRUE(PumpUntil([&] { return box.IsShownOnScreen(); }));
  wxTextCtrl& text = *box.Controls().text;
  // The box says more than it shows, so that some line meets its bottom edge.
  ASSERT_TRUE(PumpUntil([&] { return LinesShown(text).total > 8; }));
  EXPECT_TRUE(PumpUntil([&] { return LinesShown(text).bottomCut == 0; }))
      << LinesShown(text).bottomCut << " pixels of the last line below the edge";
  const ShownLines shown = LinesShown(text);
  EXPECT_EQ(shown.top, 0);
  EXPECT_EQ(shown.cutOff, 0);
  // The box stays inside its place, above its buttons.
  EXPECT_LT(text.GetRect().GetBottom(), box.Controls().ok->GetRect().y);
}

TEST_F(LayoutTest, TheMessageBoxsButtonIsItsOwnSize) {
  MainDialog& w = Open();
  std::optional<ShownMessageBox> seen;
  wxTimer look;
  look.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
    if (seen) return;
    seen = FindMessageBox();
    if (seen) DismissMessageBox();
  });
  look.Start(100);
  DesktopPlatform().ShowMessage(&w, "\"insultdata.dat was not found.\"", "insultdata.dat");
  look.Stop();
  ASSERT_TRUE(seen.has_value()) << "no message box";
  ASSERT_EQ(seen->buttons.size(), 1u);
  EXPECT_LT(seen->buttons[0].width * 2, seen->box.width) << "the OK button stretches across";
  EXPECT_TRUE(seen->box.Contains(seen->buttons[0]));
}

}  // namespace
}  // namespace scornsmith::testing
