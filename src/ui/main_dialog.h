// The main window: the style tabs with their pictures, the text box, the combination label,
// the history buttons, the clipboard copy and the fold-out options panel.
#pragma once

#include <wx/dialog.h>
#include <wx/iconbndl.h>

#include <array>
#include <functional>
#include <string>

#include "engine/insult_engine.h"
#include "ui/dialog_builder.h"
#include "ui/options_panel.h"
#include "ui/tooltip_table.h"

class wxButton;
class wxNotebook;
class wxStaticBitmap;
class wxStaticText;
class wxTextCtrl;

namespace scornsmith {

class ProfileSettings;

class MainDialog : public wxDialog {
 public:
  // Control ids of template 102, and the About command of the window's menu.
  enum : int {
    kAgain = 1003,
    kCopy = 1007,
    kStyleTabs = 1010,
    kAbout = 1011,
    kPicture = 1012,
    kMore = 1016,
    kOutput = 1020,
    kLabel = 1021,
    kBack = 1027,
    kForward = 1028,
    kAboutCommand = 16,
  };

  // Opens the About box modally over the main window.
  using AboutOpener = std::function<void(MainDialog& parent)>;

  explicit MainDialog(ProfileSettings& settings, wxWindow* parent = nullptr);
  ~MainDialog() override;

  // Makes the window from template 102 and initialises it: panel, data, tabs, first text.
  bool CreateWindow();
  // Runs the window until it closes.
  int DoModal();

  // Adds or removes the Modern tab after the panel's level.
  void RefreshModernTab();
  // Switches the window's own tooltips after the panel's tooltips box.
  void ActivateTooltips();
  // Keeps the window above others, or lets it go back among them; the z-order alone changes.
  void SetAlwaysOnTop(bool onTop);
  bool IsAlwaysOnTop() const;

  void SetAboutOpener(AboutOpener opener) { aboutOpener = std::move(opener); }
  // The menu that stands in for the window menu where the desktop offers none to extend.
  wxMenu* CreateWindowMenu();

  wxNotebook* StyleTabs() const;
  wxWindow* Control(int id) const { return controls.Window(id); }
  wxTextCtrl* OutputBox() const;
  OptionsPanel& Options() { return options; }
  InsultEngine& Engine() { return engine; }
  const std::string& ShownText() const { return shownText; }
  const TooltipTable& Tooltips() const { return toolTips; }
  // The picture number now shown for the selected style.
  int ShownPicture() const { return shownPicture; }

  // The About box's description of the program.
  static std::string Description();

 private:
  bool OnInitDialog();
  void ShowStyle();
  void ShowText(bool generate);
  void UpdateHistoryButtons();
  void LoadData();
  void InsertTab(int position, const char* text);
  void OnCopy();
  void OnMoreOrLess();
  void OnBack();
  void OnForward();
  void OnAbout();
  void OnContextMenu(wxContextMenuEvent& event);
  void OnCharHook(wxKeyEvent& event);
  // Moves the keyboard focus to the next (or previous) control in tab order that can take it.
  void MoveFocus(bool forward);

  InsultEngine engine;
  OptionsPanel options;
  ProfileSettings& settings;
  BuiltControls controls;
  TooltipTable toolTips;
  std::string shownText;
  wxIconBundle icon;
  std::array<wxBitmapBundle, kStyleCount> stylePictures;
  int shownPicture = 0;
  AboutOpener aboutOpener;
  // Set while the program changes the tabs, whose change notices are then not the user's.
  bool changingTabs = false;
};

}  // namespace scornsmith
