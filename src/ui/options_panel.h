// The fold-out options panel of the main window: insults per press, capitals, always on top,
// the offensiveness level and tooltips, each saved to the profile the moment it changes.
#pragma once

#include <wx/panel.h>

#include <cstdint>

#include "ui/dialog_builder.h"
#include "ui/tooltip_table.h"

class wxCheckBox;
class wxChoice;
class wxTextCtrl;

namespace scornsmith {

class MainDialog;
class ProfileSettings;

class OptionsPanel : public wxPanel {
 public:
  // Control ids of template 103.
  enum : int {
    kCountField = 1017,
    kCountSpin = 1018,
    kCapitalise = 1019,
    kAlwaysOnTop = 1022,
    kLevelList = 1023,
    kSetDefaultTab = 1024,
    kToolTips = 1029,
  };

  OptionsPanel(MainDialog* mainWindow, ProfileSettings& settings);

  // Makes the hidden window from template 103 inside the main window and initialises it from
  // the profile; false when the window could not be made. Its controls are built when the panel
  // is first shown or one of them is asked for; until then the exchanges keep what they would
  // show.
  bool Create();
  bool Created() const { return created; }
  bool ControlsBuilt() const { return built; }
  bool Show(bool show = true) override;

  // true: reads the controls into the fields, stopping at the count when it is no number or
  // outside 1 to 500 (with a message); false: shows the fields in the controls. False when
  // reading stopped.
  bool UpdateData(bool saveAndValidate);

  // These build the controls if they are not yet built.
  wxTextCtrl* CountField();
  UpDownButton* CountSpin();
  wxCheckBox* CheckBox(int id);
  wxChoice* LevelList();
  wxWindow* Control(int id);
  const TooltipTable& Tooltips();
  // The controls built so far: none before the panel was first shown.
  const BuiltControls& Controls() const { return controls; }

  std::int16_t insultCount = 1;
  std::int32_t capitalise = 1;
  std::int32_t alwaysOnTop = 0;
  std::int32_t offenceLevel = -1;
  std::int32_t tooltipsOn = 0;

 private:
  // What the controls show, kept while they are not built.
  struct Shown {
    wxString countText;
    bool capitalise = false;
    bool alwaysOnTop = false;
    bool tooltips = false;
    int levelSelection = -1;
    bool tooltipsActive = false;
  };

  void BuildControlsNow();
  wxString CountText();
  void SetCountText(const wxString& text);
  bool& ShownCheck(int id);
  bool Checked(int id);
  void SetChecked(int id, bool checked);
  int LevelSelection();
  void SetLevelSelection(int selection);
  void ActivateOwnTooltips(bool active);

  bool OnInitDialog();
  void DescribeForScreenReaders(const DialogTemplate& layout);
  // Runs the exchange steps in order; false at the first failure.
  bool DoDataExchange(bool saveAndValidate);
  bool ExchangeCount(bool saveAndValidate);
  void FailAtCount(const char* message);
  void SaveOptions();
  // Writes option i of kOptionKeys, when this copy changed it from what it last read or wrote.
  void SaveOption(std::size_t i, std::int32_t value);
  void OnOptionChanged();
  void OnAlwaysOnTop();
  void OnLevelChanged();
  void OnSetDefaultTab();
  void OnToolTipsToggled();
  // Wraps a handler so that notifications raised by an exchange never reach it.
  template <typename Event>
  void Route(const wxEventTypeTag<Event>& type, int id, void (OptionsPanel::*handler)());

  MainDialog* mainWindow;
  ProfileSettings& settings;
  BuiltControls controls;
  UpDownButton* spin = nullptr;
  TooltipTable toolTips;
  bool initialising = true;
  // The five options as this copy last read or wrote them, in kOptionKeys order: only those the
  // user changed since are written, so that another running copy's changes to the others stand.
  std::int32_t stored[5] = {};
  bool exchanging = false;
  bool created = false;
  bool built = false;
  Shown shown;
};

// Reads an integer as the count field's exchange does: blanks and tabs around it, one optional
// sign, decimal digits, within the signed 16-bit range. False for anything else.
bool ParseCountText(const std::string& text, std::int16_t& value);

}  // namespace scornsmith
