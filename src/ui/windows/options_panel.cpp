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

#include <functional>
#include <string>
#include <string_view>

#include "app/control_texts.h"
#include "app/texts.h"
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

// Lets only digits and editing keys through, as a digits-only edit does; pasting still works.
// Shift alone makes a character like any other (a capital, "+"), so only Ctrl and Alt exempt a
// key, being the shortcuts' (paste, mnemonics).
void OnlyDigits(wxKeyEvent& event) {
  const wxChar unicode = event.GetUnicodeKey();
  // Keys without a character, such as the arrows, and control characters such as Backspace lie
  // below the space and pass. A minus sign is stopped here, though ParseCountText would read one
  // that was pasted.
  if (unicode >= ' ' && !(unicode >= '0' && unicode <= '9') && !event.HasModifiers()) {
    wxBell();
    return;
  }
  // Hands the key on to the text control; without this the digit would be swallowed and never
  // appear.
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

// Shows one option of the session in a check box or a list, and hands the control's state back.
class OptionValidator final : public wxValidator {
 public:
  OptionValidator(Session& session, std::int32_t Options::*member)
      : session(session), member(member) {}
  OptionValidator(const OptionValidator& other)
      : wxValidator(other), session(other.session), member(other.member) {}
  OptionValidator& operator=(const OptionValidator&) = delete;

  wxObject* Clone() const override { return new OptionValidator(*this); }
  bool Validate(wxWindow*) override { return true; }
  bool TransferToWindow() override {
    const std::int32_t value = session.Values().*member;
    if (auto* check = dynamic_cast<wxCheckBox*>(GetWindow())) check->SetValue(value != 0);
    if (auto* list = dynamic_cast<wxChoice*>(GetWindow())) list->SetSelection(value);
    return true;
  }
  bool TransferFromWindow() override {
    if (auto* check = dynamic_cast<wxCheckBox*>(GetWindow())) {
      session.TakeOption(member, check->GetValue() ? 1 : 0);
    }
    if (auto* list = dynamic_cast<wxChoice*>(GetWindow())) {
      session.TakeOption(member, list->GetSelection());
    }
    return true;
  }

 private:
  Session& session;
  std::int32_t Options::*member;
};

// The count field: it shows the session's count, and the session reads its text back; a text
// the session refuses stops the exchange, after refuse has told the user why.
class CountValidator final : public wxValidator {
 public:
  using Refuse = std::function<void(const std::string& message)>;
  CountValidator(Session& session, Refuse refuse) : session(session), refuse(std::move(refuse)) {}
  CountValidator(const CountValidator& other)
      : wxValidator(other), session(other.session), refuse(other.refuse) {}
  CountValidator& operator=(const CountValidator&) = delete;

  wxObject* Clone() const override { return new CountValidator(*this); }
  bool Validate(wxWindow*) override { return true; }
  bool TransferToWindow() override {
    Field().ChangeValue(wxString::Format("%d", static_cast<int>(session.Values().insultCount)));
    return true;
  }
  bool TransferFromWindow() override {
    const std::string message = session.ExchangeCount(FromWx(Field().GetValue()));
    if (message.empty()) return true;
    refuse(message);
    return false;
  }

 private:
  wxTextCtrl& Field() const { return *static_cast<wxTextCtrl*>(GetWindow()); }

  Session& session;
  Refuse refuse;
};

}  // namespace

OptionsPanel::OptionsPanel(MainDialog* mainWindow, Session& session)
    : mainWindow(mainWindow), session(session) {}

bool OptionsPanel::Create() {
  if (!wxPanel::Create(mainWindow, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                       wxTAB_TRAVERSAL | wxBORDER_NONE)) {
    return false;
  }
  Hide();
  SetSize(layout::ToPixels(*this, layout::kOptionsPanel));
  // Must be set before OnInitDialog, whose UpdateData gives up while created is false.
  created = true;
  return OnInitDialog();
}

// The flag is tested when the event arrives, not when the handler is bound. The event object is
// dropped, since the handlers read the controls instead.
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
  c.settings = new LeavesShortcutsToDialog<wxStaticBox>(this, wxID_ANY, kSettingsControl.label);
  layout::Place(*c.settings, layout::kSettingsBox, Fit::asBoxed);
  wxWindow* box = c.settings;
  const wxPoint origin = GroupBoxOrigin(*c.settings);
  c.generateLabel = MakeLabel(box, kGenerateControl.label, layout::kGenerateLabel, origin);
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
  c.insultsLabel = MakeLabel(box, kInsultsControl.label, layout::kInsultsLabel, origin);
  // The field's row reads along its text's baseline, however tall the toolkit made the field.
  AlignLabelWithField(*c.generateLabel, *c.countField);
  AlignLabelWithField(*c.insultsLabel, *c.countField);
  c.capitalise = MakeCheckBox(box, kCapitaliseControl.label, layout::kCapitaliseBox, origin);
  c.alwaysOnTop = MakeCheckBox(box, "Always on top", layout::kAlwaysOnTopBox, origin);
  wxArrayString levels;
  for (const char* level : kLevelNames) levels.Add(ToWx(level));
  c.levelList = new wxChoice(box, wxID_ANY, wxDefaultPosition, wxDefaultSize, levels);
  layout::Place(*c.levelList, layout::kLevelList, Fit::closedList, origin);
  c.levelLabel = MakeLabel(box, kLevelControl.label, layout::kLevelLabel, origin);
  c.setDefaultTab = new wxButton(box, wxID_ANY, kDefaultTabControl.label, wxDefaultPosition,
                                 wxDefaultSize, wxBU_EXACTFIT);
  layout::Place(*c.setDefaultTab, layout::kSetDefaultTabButton, Fit::textCentred, origin);
  layout::ShareRow(*c.setDefaultTab, *c.levelList);
  c.toolTips = MakeCheckBox(box, kToolTipsControl.label, layout::kToolTipsBox, origin);

  c.alwaysOnTop->Bind(wxEVT_CHECKBOX, Routed<wxCommandEvent>(&OptionsPanel::OnAlwaysOnTop));
  c.levelList->Bind(wxEVT_CHOICE, Routed<wxCommandEvent>(&OptionsPanel::OnLevelChanged));
  c.capitalise->Bind(wxEVT_CHECKBOX, Routed<wxCommandEvent>(&OptionsPanel::OnOptionChanged));
  c.setDefaultTab->Bind(wxEVT_BUTTON, Routed<wxCommandEvent>(&OptionsPanel::OnSetDefaultTab));
  c.countField->Bind(wxEVT_TEXT, Routed<wxCommandEvent>(&OptionsPanel::OnOptionChanged));
  c.toolTips->Bind(wxEVT_CHECKBOX, Routed<wxCommandEvent>(&OptionsPanel::OnToolTipsToggled));

  // Each control shows its option of the session, and hands it back, through its validator.
  c.countField->SetValidator(
      CountValidator(session, [this](const std::string& message) { FailAtCount(message); }));
  c.capitalise->SetValidator(OptionValidator(session, &Options::capitalise));
  c.alwaysOnTop->SetValidator(OptionValidator(session, &Options::alwaysOnTop));
  c.levelList->SetValidator(OptionValidator(session, &Options::offenceLevel));
  c.toolTips->SetValidator(OptionValidator(session, &Options::tooltipsOn));

  built = true;
  DescribeForScreenReaders();
  DoDataExchange(false);
  toolTips.Add(c.countField, kCountControl.tip);
  toolTips.Add(c.countSpin, kCountControl.tip);
  toolTips.Add(c.capitalise, kCapitaliseControl.tip);
  toolTips.Add(c.alwaysOnTop, "Window is always on top");
  toolTips.Add(c.levelList, kLevelControl.tip);
  toolTips.Add(c.setDefaultTab, kDefaultTabControl.tip);
  toolTips.Add(c.toolTips, kToolTipsControl.tip);
  toolTips.Activate(session.Values().tooltipsOn != 0);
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
  SetAccessibleName(*controls.countField, kCountControl.accessibleName, AccessibleRole::SpinButton);
  SetLabels(*controls.countField, {controls.generateLabel, controls.insultsLabel});
  // The arrows step the field, which the arrow keys step too: no stop of their own.
  SetAccessibleName(*controls.countSpin, "Change the number of insults",
                    AccessibleRole::SpinButton);
  TakeNoFocus(*controls.countSpin);
  SetAccessibleName(*controls.levelList, kLevelControl.accessibleName);
  SetLabels(*controls.levelList, {controls.levelLabel});
}

bool OptionsPanel::OnInitDialog() {
  initialising = true;
  // What lies outside its range is shown in range, and so written at the next save.
  session.ReadOptions();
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

bool OptionsPanel::DoDataExchange(bool saveAndValidate) {
  if (!built) {
    // Controls not made yet would show the options as they are: the count is checked all the
    // same, for a count read from the profile may lie outside its range.
    if (!saveAndValidate) return true;
    const std::string message = session.ExchangeCount(std::to_string(session.Values().insultCount));
    if (message.empty()) return true;
    FailAtCount(message);
    return false;
  }
  // The controls' validators in the group box's order, the count's first: a count refused
  // stops the rest.
  return saveAndValidate ? controls.settings->TransferDataFromWindow()
                         : controls.settings->TransferDataToWindow();
}

// Called after the exchange, so that a handler asking for Values sees the new setting. With no
// handler set, nothing happens.
void OptionsPanel::Changed(std::int32_t Options::*member) {
  if (onChange) onChange(FieldOf(member));
}

void OptionsPanel::SaveOptions() {
  if (initialising) return;
  UpdateData(true);
  session.SaveOptions();
}

// Serves the capitals box and the count field. The field reports each edit, so typing 25 into an
// empty field saves 2 and then 25.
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
  const std::string warning = session.LevelWarning();
  if (!warning.empty()) CurrentPlatform().ShowMessage(mainWindow, warning);
  Changed(&Options::offenceLevel);
  SaveOptions();
}

void OptionsPanel::OnSetDefaultTab() {
  if (initialising) return;
  session.SaveDefaultTab();
}

void OptionsPanel::OnToolTipsToggled() {
  UpdateData(true);
  Changed(&Options::tooltipsOn);
  toolTips.Activate(session.Values().tooltipsOn != 0);
  if (!initialising) session.SaveOption(&Options::tooltipsOn);
}

}  // namespace scornsmith
