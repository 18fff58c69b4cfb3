// The fold-out options panel of the main window: insults per press, capitals, always on top,
// the offensiveness level and tooltips, each saved to the profile the moment it changes.
#pragma once

#include <wx/panel.h>

#include <cstdint>
#include <functional>
#include <string>

#include "app/session.h"
#include "settings/options.h"
#include "ui/controls/tooltip_table.h"
#include "ui/controls/up_down_button.h"
#include "ui/platform/native_controls.h"

class wxButton;
class wxCheckBox;
class wxChoice;
class wxStaticBox;
class wxStaticText;
class wxTextCtrl;

namespace scornsmith {

class MainDialog;

class OptionsPanel : public LeavesShortcutsToDialog<wxPanel> {
 public:
  // Told of an option the user changed, once the panel has taken it from its control.
  using ChangeHandler = std::function<void(const OptionField& changed)>;

  // The panel's controls, all of them in the Settings group box; in tab order.
  struct PanelControls {
    wxStaticBox* settings = nullptr;
    wxStaticText* generateLabel = nullptr;
    wxTextCtrl* countField = nullptr;
    UpDownButton* countSpin = nullptr;
    wxStaticText* insultsLabel = nullptr;
    wxCheckBox* capitalise = nullptr;
    wxCheckBox* alwaysOnTop = nullptr;
    wxChoice* levelList = nullptr;
    wxStaticText* levelLabel = nullptr;
    wxButton* setDefaultTab = nullptr;
    wxCheckBox* toolTips = nullptr;
  };

  // The options are the session's, which the panel shows and takes back from its controls.
  OptionsPanel(MainDialog* mainWindow, Session& session);

  void SetChangeHandler(ChangeHandler handler) { onChange = std::move(handler); }

  // Makes the hidden panel inside the main window and reads the options from the profile; false
  // when the window could not be made. Its controls are made when the panel is first shown or
  // one of them is asked for; until then they would show the options as they are.
  bool Create();
  bool ControlsBuilt() const { return built; }
  bool Show(bool show = true) override;

  // true: reads the controls into the options, stopping at the count when it is no number or
  // outside 1 to 500 (with a message); false: shows the options in the controls. False when
  // reading stopped.
  bool UpdateData(bool saveAndValidate);

  // The options in force, as the controls showed them at the last exchange.
  const Options& Values() const { return session.Values(); }
  // These make the controls if they are not made yet.
  const PanelControls& Controls();
  const TooltipTable& Tooltips();

 private:
  void BuildControlsNow();
  void DescribeForScreenReaders();
  bool OnInitDialog();
  // Runs the exchange steps in order; false at the first failure.
  bool DoDataExchange(bool saveAndValidate);
  void FailAtCount(const std::string& message);
  void SaveOptions();
  void OnOptionChanged();
  void OnAlwaysOnTop();
  void OnLevelChanged();
  void OnSetDefaultTab();
  void OnToolTipsToggled();
  void Changed(std::int32_t Options::*member);
  // A handler that notifications raised by an exchange never reach.
  template <typename Event>
  std::function<void(Event&)> Routed(void (OptionsPanel::*handler)());

  MainDialog* mainWindow;
  Session& session;
  ChangeHandler onChange;
  PanelControls controls;
  TooltipTable toolTips;
  bool initialising = true;
  bool exchanging = false;
  bool created = false;
  bool built = false;
};

}  // namespace scornsmith
