// The main window: the style tabs with their pictures, the text box, the combination label,
// the history buttons, the clipboard copy and the fold-out options panel.
#pragma once

#include <wx/bmpbndl.h>
#include <wx/dialog.h>
#include <wx/iconbndl.h>

#include <array>
#include <functional>
#include <string>

#include "app/session.h"
#include "ui/controls/tooltip_table.h"
#include "ui/windows/options_panel.h"

class wxButton;
class wxNotebook;
class wxPanel;
class wxStaticBitmap;
class wxStaticText;
class wxTextCtrl;

namespace scornsmith {

class ProfileSettings;

class MainDialog : public wxDialog {
 public:
  // The command of the window menu's About item.
  static constexpr int kAboutCommand = 16;

  // The controls of the window itself, in tab order.
  struct WindowControls {
    wxButton* about = nullptr;
    wxButton* again = nullptr;
    wxButton* copy = nullptr;
    wxStaticBitmap* picture = nullptr;
    wxNotebook* styleTabs = nullptr;
    wxButton* more = nullptr;
  };
  // One page of the style tabs with the controls it holds, in tab order. The controls are made
  // when the page is first shown; until then only the page is there.
  struct StylePage {
    wxPanel* page = nullptr;
    wxTextCtrl* output = nullptr;
    wxStaticText* label = nullptr;
    wxButton* back = nullptr;
    wxButton* forward = nullptr;
  };

  // Opens the About box modally over the main window.
  using AboutOpener = std::function<void(MainDialog& parent)>;

  explicit MainDialog(ProfileSettings& settings, wxWindow* parent = nullptr);
  ~MainDialog() override;

  // Makes the window and initialises it: panel, data, tabs, first text.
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

  const WindowControls& Controls() const { return controls; }
  wxNotebook* StyleTabs() const { return controls.styleTabs; }
  // The page of the selected tab.
  const StylePage& Page() const;
  wxTextCtrl* OutputBox() const { return Page().output; }
  OptionsPanel& Panel() { return options; }
  const InsultEngine& Engine() const { return session.Engine(); }
  const std::string& ShownText() const { return session.ShownText(); }
  const TooltipTable& Tooltips() const { return toolTips; }
  // The picture number now shown for the selected style.
  int ShownPicture() const { return shownPicture; }

 private:
  bool OnInitDialog();
  void CreateControls();
  void ShowStyle();
  // Exchanges the panel's options, makes a new text when generate is true, and shows it.
  void ShowText(bool generate);
  // Shows the session's text with the history buttons, scrolled as the session says.
  void DisplayText();
  void ShowPicture(StyleIndex style);
  void UpdateHistoryButtons();
  void LoadData();
  void InsertTab(StyleIndex style);
  // Makes the controls of the page of the selected tab, if they are not made yet.
  void BuildShownPage();
  void BuildPage(StyleIndex style);
  void AddPageTooltips(const StylePage& page);
  void OnOptionChanged(const OptionField& changed);
  void OnCopy();
  void OnMoreOrLess();
  void OnBack();
  void OnForward();
  void OnAbout();
  void OnContextMenu(wxContextMenuEvent& event);
  void OnCharHook(wxKeyEvent& event);

  Session session;
  OptionsPanel options;
  WindowControls controls;
  // By tab position, which is the style; the Modern page exists while its tab does.
  std::array<StylePage, kStyleCount> pages;
  TooltipTable toolTips;
  wxIconBundle icon;
  std::array<wxBitmapBundle, kStyleCount> stylePictures;
  int shownPicture = 0;
  AboutOpener aboutOpener;
  // Set while the program changes the tabs, whose change notices are then not the user's.
  bool changingTabs = false;
};

}  // namespace scornsmith
