/*
 * Keeps five options in step between the public fields, the controls and the profile. UpdateData
 * carries values between fields and controls in either direction; until the controls are built, a
 * Shown record stands in for them. Create must succeed first, since UpdateData and the building of
 * controls do nothing before it. After that a changed option arrives through Route, and its
 * handler reads the controls into the fields and writes to the profile what differs from stored.
 * The exchanging flag silences notifications raised by the code itself, and initialising holds
 * back saving while the profile is loaded.
 */
#include "ui/options_panel.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <map>
#include <string>

#include "settings/profile_keys.h"
#include "settings/profile_settings.h"
#include "ui/accessibility.h"
#include "ui/main_dialog.h"
#include "ui/platform.h"
#include "ui/wx_text.h"

namespace scornsmith {
namespace {

// These bounds serve the arrows, the check on typed text and the message alike.
constexpr int kMinimumCount = 1;
constexpr int kMaximumCount = 500;

constexpr char kNotAnInteger[] = "Please enter an integer.";
constexpr char kRangeTemplate[] = "Please enter an integer between %1 and %2.";

constexpr char kLevelWarning[] =
    "Whilst Scornsmith draws the line at downright obscenity and racial slurs, \n"
    "some of the content is certainly not Politically Correct. \n"
    "You have elected to enable features of Scornsmith that some people \n"
    "have been offended by, namely the modern style of insult.\n"
    "If you find this option upsets you then you can easily turn it off again, \n"
    "or stop using the program entirely.  You have been warned.";

constexpr TooltipTable::Tip kTips[] = {
    {OptionsPanel::kCountField, "Number of insults to generate each time"},
    {OptionsPanel::kCountSpin, "Number of insults to generate each time"},
    {OptionsPanel::kCapitalise, "Capitalise the initial word of each insult"},
    {OptionsPanel::kAlwaysOnTop, "Window is always on top"},
    {OptionsPanel::kLevelList, "Offensiveness level (see docs)"},
    {OptionsPanel::kSetDefaultTab, "Set the current tab to be the default"},
    {OptionsPanel::kToolTips, "Turn ToolTips on and off"},
};

std::string RangeMessage(long minimum, long maximum) {
  // Built by appending: GCC 12 warns falsely (-Wrestrict) of a replace in place that it inlines.
  const std::string_view pattern = kRangeTemplate;
  const std::size_t first = pattern.find("%1");
  const std::size_t second = pattern.find("%2");
  std::string text(pattern.substr(0, first));
  text += std::to_string(minimum);
  // The piece between the markers: %1 stands at 32 and %2 at 39, so 39 - 32 - 2 = 5 characters, "
  // and ". The template must keep %1 before %2.
  text += pattern.substr(first + 2, second - first - 2);
  text += std::to_string(maximum);
  text += pattern.substr(second + 2);
  return text;
}

}  // namespace

// Writes value only on success, so a caller's number survives a bad text.
bool ParseCountText(const std::string& text, std::int16_t& value) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && (text[begin] == ' ' || text[begin] == '\t')) ++begin;
  while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
  // std::from_chars takes a minus but no plus, so the plus is dropped by hand. "+-5" would then
  // pass as -5, hence the second test.
  if (begin < end && text[begin] == '+') {
    ++begin;
    if (begin < end && text[begin] == '-') return false;
  }
  if (begin == end) return false;
  long number = 0;
  const char* first = text.data() + begin;
  const char* last = text.data() + end;
  auto [stop, error] = std::from_chars(first, last, number);
  // Stopping early means something follows the digits, as in "12a"; a number too large for long
  // comes back as an error.
  if (error != std::errc() || stop != last) return false;
  // "40000" fits a long and gets this far, but is above 32767 and is refused.
  if (number < INT16_MIN || number > INT16_MAX) return false;
  value = static_cast<std::int16_t>(number);
  return true;
}

OptionsPanel::OptionsPanel(MainDialog* mainWindow, ProfileSettings& settings)
    : mainWindow(mainWindow), settings(settings) {}

bool OptionsPanel::Create() {
  const DialogTemplate& layout = BuiltInTemplate(103);
  if (!wxPanel::Create(mainWindow, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                       TemplateWindowStyle(layout))) {
    return false;
  }
  Hide();
  SetSize(TemplateClientSize(this, layout));
  // Must be set before OnInitDialog, whose UpdateData calls would otherwise return at once with
  // nothing exchanged.
  created = true;

  // Command events rise from a control to its parent, so the panel can bind these ids before the
  // controls exist.
  Route(wxEVT_CHECKBOX, kAlwaysOnTop, &OptionsPanel::OnAlwaysOnTop);
  Route(wxEVT_CHOICE, kLevelList, &OptionsPanel::OnLevelChanged);
  Route(wxEVT_CHECKBOX, kCapitalise, &OptionsPanel::OnOptionChanged);
  Route(wxEVT_BUTTON, kSetDefaultTab, &OptionsPanel::OnSetDefaultTab);
  Route(wxEVT_TEXT, kCountField, &OptionsPanel::OnOptionChanged);
  Route(wxEVT_CHECKBOX, kToolTips, &OptionsPanel::OnToolTipsToggled);
  return OnInitDialog();
}

template <typename Event>
void OptionsPanel::Route(const wxEventTypeTag<Event>& type, int id,
                         void (OptionsPanel::*handler)()) {
  Bind(
      type,
      [this, handler](Event&) {
        // The flag is tested when the event arrives, not when it is bound, so one binding serves
        // for the panel's whole life.
        if (!exchanging) (this->*handler)();
      },
      id);
}

// Hiding builds nothing, so the Hide in Create leaves the controls unbuilt.
bool OptionsPanel::Show(bool show) {
  if (show) BuildControlsNow();
  return wxPanel::Show(show);
}

void OptionsPanel::BuildControlsNow() {
  if (built || !created) return;
  // Filling the controls raises notifications that no handler may see, as during creation.
  const bool wasExchanging = exchanging;
  exchanging = true;
  const DialogTemplate& layout = BuiltInTemplate(103);
  controls = BuildControls(this, layout);
  spin = controls.Get<UpDownButton>(kCountSpin);
  // Set once controls and spin are filled and before the accessors below are used: they call this
  // method again, and the flag makes that call return at once.
  built = true;
  DescribeForScreenReaders(layout);
  spin->SetBuddyRange(kMinimumCount, kMaximumCount);
  // From here on the controls hold the state; shown is read for the last time in the lines below.
  CountField()->ChangeValue(shown.countText);
  for (int id : {kCapitalise, kAlwaysOnTop, kToolTips}) CheckBox(id)->SetValue(ShownCheck(id));
  LevelList()->SetSelection(shown.levelSelection);
  toolTips.Add(kTips, [this](int id) { return controls.Window(id); });
  toolTips.Activate(shown.tooltipsActive);
  // Puts back the earlier value rather than false: a bad count can cause the building in the
  // middle of an exchange, which must stay silent to its end.
  exchanging = wasExchanging;
}

wxTextCtrl* OptionsPanel::CountField() {
  BuildControlsNow();
  return controls.Get<wxTextCtrl>(kCountField);
}

UpDownButton* OptionsPanel::CountSpin() {
  BuildControlsNow();
  return spin;
}

wxCheckBox* OptionsPanel::CheckBox(int id) {
  BuildControlsNow();
  return controls.Get<wxCheckBox>(id);
}

wxChoice* OptionsPanel::LevelList() {
  BuildControlsNow();
  return controls.Get<wxChoice>(kLevelList);
}

wxWindow* OptionsPanel::Control(int id) {
  BuildControlsNow();
  return controls.Window(id);
}

const TooltipTable& OptionsPanel::Tooltips() {
  BuildControlsNow();
  return toolTips;
}

wxString OptionsPanel::CountText() { return built ? CountField()->GetValue() : shown.countText; }

void OptionsPanel::SetCountText(const wxString& text) {
  if (built) {
    CountField()->ChangeValue(text);
  } else {
    shown.countText = text;
  }
}

// Gives a reference, so the same lookup serves reading and writing. An id other than the first two
// lands on the tooltips flag.
bool& OptionsPanel::ShownCheck(int id) {
  return id == kCapitalise    ? shown.capitalise
         : id == kAlwaysOnTop ? shown.alwaysOnTop
                              : shown.tooltips;
}

bool OptionsPanel::Checked(int id) { return built ? CheckBox(id)->GetValue() : ShownCheck(id); }

void OptionsPanel::SetChecked(int id, bool checked) {
  if (built) {
    CheckBox(id)->SetValue(checked);
  } else {
    ShownCheck(id) = checked;
  }
}

int OptionsPanel::LevelSelection() {
  return built ? LevelList()->GetSelection() : shown.levelSelection;
}

void OptionsPanel::SetLevelSelection(int selection) {
  if (built) {
    LevelList()->SetSelection(selection);
  } else {
    shown.levelSelection = selection;
  }
}

void OptionsPanel::ActivateOwnTooltips(bool active) {
  if (built) {
    toolTips.Activate(active);
  } else {
    shown.tooltipsActive = active;
  }
}

void OptionsPanel::DescribeForScreenReaders(const DialogTemplate& layout) {
  // The labels, which have no ids, by their place in the template.
  std::map<std::string, wxWindow*> labels;
  // Relies on InOrder having the controls in the template's order, so that one index fits both
  // lists.
  for (std::size_t i = 0; i < layout.controls.size(); ++i) {
    if (layout.controls[i].kind == "static")
      labels[layout.controls[i].text] = controls.InOrder()[i];
  }
  const wxString count = "Generate insults each time";
  SetAccessibleName(*CountField(), count, AccessibleRole::SpinButton);
  // The keys must match the template's texts exactly, the space after "Generate" included; a text
  // not in the map yields a null pointer.
  SetLabels(*CountField(), {labels["Generate "], labels["insults each time"]});
  // The arrows step the field, which the arrow keys step too: no stop of their own.
  SetAccessibleName(*spin, "Change the number of insults", AccessibleRole::SpinButton);
  TakeNoFocus(*spin);
  SetAccessibleName(*LevelList(), "Insult level");
  SetLabels(*LevelList(), {labels["Insult level"]});
}

bool OptionsPanel::OnInitDialog() {
  initialising = true;
  // The list's entries come with the template; then the constructor's values are shown.
  UpdateData(false);

  insultCount = static_cast<std::int16_t>(
      settings.ReadInt(kSettingsSection, kNumKey.name, kNumKey.defaultValue));
  capitalise = settings.ReadInt(kSettingsSection, kCapsKey.name, kCapsKey.defaultValue);
  alwaysOnTop = settings.ReadInt(kSettingsSection, kOnTopKey.name, kOnTopKey.defaultValue);
  offenceLevel = settings.ReadInt(kSettingsSection, kLevelKey.name, kLevelKey.defaultValue);
  tooltipsOn = settings.ReadInt(kSettingsSection, kTooltipsKey.name, kTooltipsKey.defaultValue);

  // Tooltip activation is no part of the exchange, so it is set separately here and in
  // OnToolTipsToggled.
  ActivateOwnTooltips(tooltipsOn != 0);

  UpdateData(false);
  // Taken after the exchange, which may have corrected a field: a profile value of 7 for a check
  // box is already 0 here, so 0 counts as stored and is not written back by itself. The local
  // array hides the member of the same name.
  const std::int32_t shown[] = {insultCount, capitalise, alwaysOnTop, offenceLevel, tooltipsOn};
  std::copy(std::begin(shown), std::end(shown), std::begin(stored));
  initialising = false;
  return true;
}

bool OptionsPanel::UpdateData(bool saveAndValidate) {
  if (!created) return false;
  // Notifications raised by the exchange itself (text set, focus moved) are not dispatched.
  const bool wasExchanging = exchanging;
  exchanging = true;
  const bool ok = DoDataExchange(saveAndValidate);
  // Restored, not cleared, so that an exchange inside another leaves the outer one silent.
  exchanging = wasExchanging;
  return ok;
}

void OptionsPanel::FailAtCount(const char* message) {
  CurrentPlatform().ShowMessage(mainWindow, message);
  // The focus goes to the field even while the panel is hidden, so the field must exist.
  wxTextCtrl* field = CountField();
  field->SetFocus();
  field->SelectAll();
}

bool OptionsPanel::ExchangeCount(bool saveAndValidate) {
  if (!saveAndValidate) {
    SetCountText(wxString::Format("%d", static_cast<int>(insultCount)));
    return true;
  }
  std::int16_t value = 0;
  // A text that is no number leaves insultCount as it was.
  if (!ParseCountText(FromWx(CountText()), value)) {
    FailAtCount(kNotAnInteger);
    return false;
  }
  insultCount = value;
  if (insultCount < kMinimumCount || insultCount > kMaximumCount) {
    // The temporary string lives until the call returns, so its pointer stays valid while the
    // message is shown.
    FailAtCount(RangeMessage(kMinimumCount, kMaximumCount).c_str());
    return false;
  }
  return true;
}

bool OptionsPanel::DoDataExchange(bool saveAndValidate) {
  if (!ExchangeCount(saveAndValidate)) return false;

  struct CheckField {
    int id;
    std::int32_t* field;
  };
  const CheckField checks[] = {{kCapitalise, &capitalise}, {kAlwaysOnTop, &alwaysOnTop}};
  auto exchangeCheck = [&](const CheckField& check) {
    if (saveAndValidate) {
      *check.field = Checked(check.id) ? 1 : 0;
    } else {
      // 0 to 2 are accepted and anything else becomes 0. A 2 shows as ticked and stays 2 in the
      // field until the box is read back, which makes it 1.
      if (*check.field < 0 || *check.field > 2) *check.field = 0;
      SetChecked(check.id, *check.field != 0);
    }
  };
  for (const CheckField& check : checks) exchangeCheck(check);

  if (saveAndValidate) {
    offenceLevel = LevelSelection();
  } else {
    // Counted from the template, not the list control, so the test works before the list is built.
    const auto entries = static_cast<int>(BuiltInTemplate(103).Control(kLevelList).items.size());
    const bool listed = offenceLevel >= 0 && offenceLevel < entries;
    // A level outside the list shows no selection, while the field keeps its number until the next
    // reading turns it into wxNOT_FOUND.
    SetLevelSelection(listed ? offenceLevel : wxNOT_FOUND);
  }

  exchangeCheck({kToolTips, &tooltipsOn});
  return true;
}

void OptionsPanel::SaveOptions() {
  if (initialising) return;
  UpdateData(true);
  // Must follow the order of kOptionKeys, as stored does. If only always on top changed, index 2
  // alone differs from stored and is written.
  const std::int32_t values[] = {insultCount, capitalise, alwaysOnTop, offenceLevel, tooltipsOn};
  for (std::size_t i = 0; i < std::size(kOptionKeys); ++i) SaveOption(i, values[i]);
}

void OptionsPanel::SaveOption(std::size_t i, std::int32_t value) {
  static_assert(std::size(kOptionKeys) == sizeof stored / sizeof stored[0]);
  if (value == stored[i]) return;
  // A refused write is tried again at the next save.
  if (settings.WriteInt(kSettingsSection, kOptionKeys[i].name, value, 10)) stored[i] = value;
}

// Serves the count field as well as the capitals box, so emptying the field brings the integer
// message at once.
void OptionsPanel::OnOptionChanged() {
  if (!initialising) SaveOptions();
}

void OptionsPanel::OnAlwaysOnTop() {
  // The field still holds the old state when the notification arrives, so the box is read before
  // the window is told.
  UpdateData(true);
  mainWindow->SetAlwaysOnTop(alwaysOnTop != 0);
  if (!initialising) SaveOptions();
}

void OptionsPanel::OnLevelChanged() {
  if (initialising) return;
  UpdateData(true);
  // Entry 1 is the second in the list. The warning only informs: the choice is kept and saved
  // after it.
  if (offenceLevel == 1) CurrentPlatform().ShowMessage(mainWindow, kLevelWarning);
  mainWindow->RefreshModernTab();
  SaveOptions();
}

void OptionsPanel::OnSetDefaultTab() {
  if (initialising) return;
  // The tab is not among the five options, so it bypasses stored and is written at each press,
  // changed or not.
  settings.WriteInt(kSettingsSection, kTabKey.name, mainWindow->StyleTabs()->GetSelection(), 10);
}

void OptionsPanel::OnToolTipsToggled() {
  UpdateData(true);
  mainWindow->ActivateTooltips();
  ActivateOwnTooltips(tooltipsOn != 0);
  // Saves this one option alone, which relies on the tooltips key being last in kOptionKeys.
  if (!initialising) SaveOption(std::size(kOptionKeys) - 1, tooltipsOn);
}

}  // namespace scornsmith
