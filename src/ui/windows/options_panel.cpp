// The options panel: its controls made in the Settings group box from the layout table, the
// exchange between them and the options, and what each change writes to the profile.
#include "ui/windows/options_panel.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/notebook.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <charconv>
#include <string>
#include <string_view>

#include "data/placeholder.h"
#include "engine/style.h"
#include "settings/profile_keys.h"
#include "settings/profile_settings.h"
#include "ui/controls/wx_text.h"
#include "ui/layout/layout.h"
#include "ui/platform/accessibility.h"
#include "ui/platform/native_controls.h"
#include "ui/platform/platform.h"
#include "ui/windows/main_dialog.h"

namespace scornsmith {
namespace {

using layout::Fit;

constexpr const OptionField& kCount = FieldOf(&Options::insultCount);
constexpr const OptionField& kTooltips = FieldOf(&Options::tooltipsOn);

constexpr char kNotAnInteger[] = "Please enter an integer.";
constexpr char kRangeTemplate[] = "Please enter an integer between %1 and %2.";

constexpr char kLevelWarning[] =
    "Whilst Scornsmith draws the line at downright obscenity and racial slurs, \n"
    "some of the content is certainly not Politically Correct. \n"
    "You have elected to enable features of Scornsmith that some people \n"
    "have been offended by, namely the modern style of insult.\n"
    "If you find this option upsets you then you can easily turn it off again, \n"
    "or stop using the program entirely.  You have been warned.";

constexpr const char* kLevels[] = {"Lets not get too offensive, Ok?",
                                   "I'm not easily offended - go for it!"};

constexpr char kCountTip[] = "Number of insults to generate each time";

std::string RangeMessage(long minimum, long maximum) {
  return FillPlaceholder(FillPlaceholder(kRangeTemplate, "%1", std::to_string(minimum)), "%2",
                         std::to_string(maximum));
}

// Lets only digits and editing keys through, as a digits-only edit does; pasting still works.
// Shift alone makes a character like any other (a capital, "+"), so only Ctrl and Alt exempt a
// key, being the shortcuts' (paste, mnemonics).
void OnlyDigits(wxKeyEvent& event) {
  const wxChar unicode = event.GetUnicodeKey();
  if (unicode >= ' ' && !(unicode >= '0' && unicode <= '9') && !event.HasModifiers()) {
    wxBell();
    return;
  }
  event.Skip();
}

wxStaticText* MakeLabel(wxWindow* parent, const char* text, layout::Box box, wxPoint origin) {
  auto* label = new wxStaticText(parent, wxID_ANY, wxString::FromUTF8(text), wxDefaultPosition,
                                 wxDefaultSize, wxST_NO_AUTORESIZE | wxALIGN_LEFT);
  layout::Place(*label, box, Fit::textLeftAligned, origin);
  return label;
}

wxCheckBox* MakeCheckBox(wxWindow* parent, const char* text, layout::Box box, wxPoint origin) {
  wxCheckBox* check = MakeLeftTextCheckBox(parent, wxID_ANY, wxString::FromUTF8(text),
                                           wxDefaultPosition, wxDefaultSize);
  layout::Place(*check, box, Fit::textRightAligned, origin);
  return check;
}

}  // namespace

bool ParseCountText(const std::string& text, std::int16_t& value) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && (text[begin] == ' ' || text[begin] == '\t')) ++begin;
  while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
  if (begin < end && text[begin] == '+') {
    ++begin;
    if (begin < end && text[begin] == '-') return false;
  }
  if (begin == end) return false;
  long number = 0;
  const char* first = text.data() + begin;
  const char* last = text.data() + end;
  auto [stop, error] = std::from_chars(first, last, number);
  if (error != std::errc() || stop != last) return false;
  if (number < INT16_MIN || number > INT16_MAX) return false;
  value = static_cast<std::int16_t>(number);
  return true;
}

OptionsPanel::OptionsPanel(MainDialog* mainWindow, ProfileSettings& settings)
    : mainWindow(mainWindow), settings(settings) {}

bool OptionsPanel::Create() {
  if (!wxPanel::Create(mainWindow, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                       wxTAB_TRAVERSAL | wxBORDER_NONE)) {
    return false;
  }
  Hide();
  SetSize(layout::ToPixels(*this, layout::kOptionsPanel));
  created = true;
  return OnInitDialog();
}

template <typename Event>
std::function<void(Event&)> OptionsPanel::Routed(void (OptionsPanel::*handler)()) {
  return [this, handler](Event&) {
    if (!exchanging) (this->*handler)();
  };
}

bool OptionsPanel::Show(bool show) {
  if (show) BuildControlsNow();
  return wxPanel::Show(show);
}

void OptionsPanel::BuildControlsNow() {
  if (built || !created) return;
  // Filling the controls raises notifications that no handler may see, as during creation.
  const bool wasExchanging = exchanging;
  exchanging = true;
  PanelControls& c = controls;
  c.settings = new LeavesShortcutsToDialog<wxStaticBox>(this, wxID_ANY, "Settings");
  layout::Place(*c.settings, layout::kSettingsBox, Fit::asBoxed);
  wxWindow* box = c.settings;
  const wxPoint origin = GroupBoxOrigin(*c.settings);
  c.generateLabel = MakeLabel(box, "Generate ", layout::kGenerateLabel, origin);
  c.countField = new wxTextCtrl(box, wxID_ANY);
  layout::Place(*c.countField, layout::kCountField, Fit::tallEnough, origin);
  c.countField->Bind(wxEVT_CHAR, OnlyDigits);
  // The arrows take the right end of the field, whose number they step.
  c.countSpin = new UpDownButton(box, wxID_ANY, wxDefaultPosition, wxDefaultSize);
  c.countSpin->SetBuddy(c.countField);
  c.countSpin->SetBuddyRange(kCount.minimum, kCount.maximum);
  const wxRect field = c.countField->GetRect();
  const int arrows = c.countSpin->GetBestSize().x;
  c.countField->SetSize(field.x, field.y, std::max(field.width - arrows, 1), field.height);
  c.countSpin->SetSize(field.x + field.width - arrows, field.y, arrows, field.height);
  c.insultsLabel = MakeLabel(box, "insults each time", layout::kInsultsLabel, origin);
  // The field's row reads along its text's baseline, however tall the toolkit made the field.
  AlignLabelWithField(*c.generateLabel, *c.countField);
  AlignLabelWithField(*c.insultsLabel, *c.countField);
  c.capitalise = MakeCheckBox(box, "Capitalize initial word", layout::kCapitaliseBox, origin);
  c.alwaysOnTop = MakeCheckBox(box, "Always on top", layout::kAlwaysOnTopBox, origin);
  wxArrayString levels;
  for (const char* level : kLevels) levels.Add(wxString::FromUTF8(level));
  c.levelList = new wxChoice(box, wxID_ANY, wxDefaultPosition, wxDefaultSize, levels);
  layout::Place(*c.levelList, layout::kLevelList, Fit::closedList, origin);
  c.levelLabel = MakeLabel(box, "Insult level", layout::kLevelLabel, origin);
  c.setDefaultTab = new wxButton(box, wxID_ANY, "Set default tab", wxDefaultPosition, wxDefaultSize,
                                 wxBU_EXACTFIT);
  layout::Place(*c.setDefaultTab, layout::kSetDefaultTabButton, Fit::textCentred, origin);
  layout::ShareRow(*c.setDefaultTab, *c.levelList);
  c.toolTips = MakeCheckBox(box, "Enable ToolTips", layout::kToolTipsBox, origin);

  c.alwaysOnTop->Bind(wxEVT_CHECKBOX, Routed<wxCommandEvent>(&OptionsPanel::OnAlwaysOnTop));
  c.levelList->Bind(wxEVT_CHOICE, Routed<wxCommandEvent>(&OptionsPanel::OnLevelChanged));
  c.capitalise->Bind(wxEVT_CHECKBOX, Routed<wxCommandEvent>(&OptionsPanel::OnOptionChanged));
  c.setDefaultTab->Bind(wxEVT_BUTTON, Routed<wxCommandEvent>(&OptionsPanel::OnSetDefaultTab));
  c.countField->Bind(wxEVT_TEXT, Routed<wxCommandEvent>(&OptionsPanel::OnOptionChanged));
  c.toolTips->Bind(wxEVT_CHECKBOX, Routed<wxCommandEvent>(&OptionsPanel::OnToolTipsToggled));

  built = true;
  DescribeForScreenReaders();
  DoDataExchange(false);
  toolTips.Add(c.countField, kCountTip);
  toolTips.Add(c.countSpin, kCountTip);
  toolTips.Add(c.capitalise, "Capitalise the initial word of each insult");
  toolTips.Add(c.alwaysOnTop, "Window is always on top");
  toolTips.Add(c.levelList, "Offensiveness level (see docs)");
  toolTips.Add(c.setDefaultTab, "Set the current tab to be the default");
  toolTips.Add(c.toolTips, "Turn ToolTips on and off");
  toolTips.Activate(values.tooltipsOn != 0);
  exchanging = wasExchanging;
}

const OptionsPanel::PanelControls& OptionsPanel::Controls() {
  BuildControlsNow();
  return controls;
}

const TooltipTable& OptionsPanel::Tooltips() {
  BuildControlsNow();
  return toolTips;
}

void OptionsPanel::DescribeForScreenReaders() {
  SetAccessibleName(*controls.countField, "Generate insults each time", AccessibleRole::SpinButton);
  SetLabels(*controls.countField, {controls.generateLabel, controls.insultsLabel});
  // The arrows step the field, which the arrow keys step too: no stop of their own.
  SetAccessibleName(*controls.countSpin, "Change the number of insults",
                    AccessibleRole::SpinButton);
  TakeNoFocus(*controls.countSpin);
  SetAccessibleName(*controls.levelList, "Insult level");
  SetLabels(*controls.levelList, {controls.levelLabel});
}

bool OptionsPanel::OnInitDialog() {
  initialising = true;
  // What lies outside its range is shown in range, and so written at the next save.
  stored = ReadStoredOptions(settings);
  values = InRange(stored);
  UpdateData(false);
  initialising = false;
  return true;
}

bool OptionsPanel::UpdateData(bool saveAndValidate) {
  if (!created) return false;
  // Notifications raised by the exchange itself (text set, focus moved) are not dispatched.
  const bool wasExchanging = exchanging;
  exchanging = true;
  const bool ok = DoDataExchange(saveAndValidate);
  exchanging = wasExchanging;
  return ok;
}

void OptionsPanel::FailAtCount(const std::string& message) {
  CurrentPlatform().ShowMessage(mainWindow, message);
  // The focus goes to the field even while the panel is hidden, so the field must exist.
  wxTextCtrl* field = Controls().countField;
  field->SetFocus();
  field->SelectAll();
}

bool OptionsPanel::ExchangeCount(bool saveAndValidate) {
  const wxString shown = wxString::Format("%d", static_cast<int>(values.insultCount));
  if (!saveAndValidate) {
    if (built) controls.countField->ChangeValue(shown);
    return true;
  }
  // Controls not made yet would show the options as they are: the count is checked all the
  // same, for a count read from the profile may lie outside its range.
  std::int16_t value = 0;
  if (!ParseCountText(FromWx(built ? controls.countField->GetValue() : shown), value)) {
    FailAtCount(kNotAnInteger);
    return false;
  }
  values.insultCount = value;
  if (value < kCount.minimum || value > kCount.maximum) {
    FailAtCount(RangeMessage(kCount.minimum, kCount.maximum));
    return false;
  }
  return true;
}

bool OptionsPanel::DoDataExchange(bool saveAndValidate) {
  if (!ExchangeCount(saveAndValidate)) return false;
  if (!built) return true;
  struct Check {
    wxCheckBox* box;
    std::int32_t Options::*member;
  };
  const Check checks[] = {{controls.capitalise, &Options::capitalise},
                          {controls.alwaysOnTop, &Options::alwaysOnTop},
                          {controls.toolTips, &Options::tooltipsOn}};
  for (const Check& check : checks) {
    if (saveAndValidate) {
      values.*check.member = check.box->GetValue() ? 1 : 0;
    } else {
      check.box->SetValue(values.*check.member != 0);
    }
  }
  if (saveAndValidate) {
    values.offenceLevel = controls.levelList->GetSelection();
  } else {
    controls.levelList->SetSelection(values.offenceLevel);
  }
  return true;
}

void OptionsPanel::Changed(std::int32_t Options::*member) {
  if (onChange) onChange(FieldOf(member));
}

void OptionsPanel::SaveOptions() {
  if (initialising) return;
  UpdateData(true);
  WriteOptions(settings, values, stored);
}

void OptionsPanel::OnOptionChanged() {
  if (!initialising) SaveOptions();
}

void OptionsPanel::OnAlwaysOnTop() {
  UpdateData(true);
  Changed(&Options::alwaysOnTop);
  if (!initialising) SaveOptions();
}

void OptionsPanel::OnLevelChanged() {
  if (initialising) return;
  UpdateData(true);
  if (AllowsModern(values.offenceLevel)) CurrentPlatform().ShowMessage(mainWindow, kLevelWarning);
  Changed(&Options::offenceLevel);
  SaveOptions();
}

void OptionsPanel::OnSetDefaultTab() {
  if (initialising) return;
  settings.WriteInt(kSettingsSection, kTabKey.name, mainWindow->StyleTabs()->GetSelection(), 10);
}

void OptionsPanel::OnToolTipsToggled() {
  UpdateData(true);
  Changed(&Options::tooltipsOn);
  toolTips.Activate(values.tooltipsOn != 0);
  if (!initialising) WriteOption(settings, kTooltips, values, stored);
}

}  // namespace scornsmith
