// The main window: its controls made in place from the layout table, the tabs' pages, and the
// handlers of the buttons, the tabs and the options panel's changes.
#include "ui/windows/main_dialog.h"

#include <wx/button.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <string>

#include "app/control_texts.h"
#include "app/texts.h"
#include "data/data_file_location.h"
#include "settings/profile_settings.h"
#include "ui/controls/images.h"
#include "ui/controls/read_only_text.h"
#include "ui/controls/wx_text.h"
#include "ui/layout/layout.h"
#include "ui/platform/accessibility.h"
#include "ui/platform/native_controls.h"
#include "ui/platform/platform.h"
#include "ui/platform/window_menu.h"
#include "ui/windows/about_dialog.h"

namespace scornsmith {
namespace {

using layout::Fit;

constexpr char kAboutItemText[] = "&About Scornsmith...";

constexpr char kPanelFailedMessage[] =
    "Error!  Unable to initialise the child dialog\n\nPlease try running Scornsmith again.\n"
    "If the problem persists then please contact the author.";

wxButton* MakeButton(wxWindow* parent, const char* text, layout::Box box) {
  auto* button = new wxButton(parent, wxID_ANY, wxString::FromUTF8(text), wxDefaultPosition,
                              wxDefaultSize, wxBU_EXACTFIT);
  layout::Place(*button, box, Fit::textCentred);
  return button;
}

}  // namespace

MainDialog::MainDialog(ProfileSettings& settings, wxWindow* parent)
    : session(settings, TextForm::stored), options(this, session), icon(ProgramIcon()) {
  SetParent(parent);
  options.SetChangeHandler([this](const OptionField& changed) { OnOptionChanged(changed); });
}

MainDialog::~MainDialog() = default;

bool MainDialog::CreateWindow() {
  // A modal frame with caption, window menu and minimise box; not resizable.
  if (!wxDialog::Create(GetParent(), wxID_ANY, "Scornsmith", wxDefaultPosition, wxDefaultSize,
                        wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMINIMIZE_BOX)) {
    return false;
  }
  SetClientSize(layout::ToPixels(*this, layout::kMainWindow));
  CreateControls();
  for (StyleIndex style = 0; style < kStyleCount; ++style)
    stylePictures[style] = ProgramImage(kStyles[style].picture);
  Centre();
  Bind(
      wxEVT_MENU, [this](wxCommandEvent&) { OnAbout(); }, kAboutCommand);
  Bind(wxEVT_CHAR_HOOK, &MainDialog::OnCharHook, this);
  return OnInitDialog();
}

void MainDialog::CreateControls() {
  controls.about = MakeButton(this, kAboutControl.label, layout::kAboutButton);
  controls.again = MakeButton(this, kAgainControl.label, layout::kAgainButton);
  controls.copy = MakeButton(this, kCopyControl.label, layout::kCopyButton);
  // ShowStyle gives the picture its style's image before the window is ever shown.
  controls.picture = new wxStaticBitmap(this, wxID_ANY, wxBitmapBundle());
  layout::Place(*controls.picture, layout::kPicture, Fit::asBoxed);
  controls.styleTabs = new LeavesShortcutsToDialog<wxNotebook>(this, wxID_ANY);
  layout::Place(*controls.styleTabs, layout::kStyleTabs, Fit::asBoxed);
  controls.more = MakeButton(this, kMoreControl.label, layout::kMoreButton);

  controls.about->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnAbout(); });
  controls.again->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ShowText(true); });
  controls.copy->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCopy(); });
  controls.more->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnMoreOrLess(); });
  controls.styleTabs->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [this](wxBookCtrlEvent& event) {
    if (changingTabs || event.GetEventObject() != controls.styleTabs) return;
    BuildShownPage();
    ShowStyle();
  });
}

int MainDialog::DoModal() {
  if (!GetHandle() && !CreateWindow()) return wxID_CANCEL;
  return ShowModal();
}

bool MainDialog::OnInitDialog() {
  // Where the window menu cannot take the About item, the window's right-click menu offers it.
  if (!ExtendWindowMenu(*this, kAboutCommand, wxString::FromUTF8(kAboutItemText))) {
    Bind(wxEVT_CONTEXT_MENU, &MainDialog::OnContextMenu, this);
  }
  SetIcons(icon);
  session.Seed(static_cast<std::uint32_t>(time(nullptr)));

  InsertTab(kArabianStyle);
  InsertTab(kShakespeareanStyle);

  if (!options.Create()) {
    CurrentPlatform().ShowMessage(this, kPanelFailedMessage);
    // Without its panel the window has no options to show.
    controls.more->Disable();
  } else {
    options.Move(0, GetClientSize().y);
  }

  LoadData();
  RefreshModernTab();

  session.SelectStartStyle();
  changingTabs = true;
  StyleTabs()->ChangeSelection(static_cast<std::size_t>(session.Selected()));
  changingTabs = false;

  BuildShownPage();
  ShowStyle();

  toolTips.Add(controls.about, kAboutControl.tip);
  toolTips.Add(controls.again, kAgainControl.tip);
  toolTips.Add(controls.copy, kCopyControl.tip);
  toolTips.Add(controls.picture, kPictureControl.tip);
  for (const StylePage& page : pages) AddPageTooltips(page);
  toolTips.Add(controls.styleTabs, kStyleTabsControl.tip);
  toolTips.Add(controls.more, kMoreControl.tip);
  ConfineTooltipToTabStrip(*StyleTabs());
  SetAccessibleName(*StyleTabs(), kStyleTabsControl.accessibleName);
  // Once the window is shown, its tips go on and the focus goes to its first control: no one
  // hovers or types before, and under wine either costs milliseconds before the window is shown
  // (a tool for each tip; the focus set in a window not shown yet activates it).
  CallAfter([this] {
    ActivateTooltips();
    controls.about->SetFocus();
  });
  return true;
}

void MainDialog::InsertTab(StyleIndex style) {
  // Each tab's page holds its own text box, label and history buttons, made when it is first
  // shown: a window starts with one page's controls, not three.
  StylePage& made = pages[style];
  made.page = new LeavesShortcutsToDialog<wxPanel>(StyleTabs());
  // A page has nothing of its own to say: it passes the focus to its controls.
  TakeNoFocus(*made.page);
  changingTabs = true;
  StyleTabs()->InsertPage(static_cast<std::size_t>(style), made.page, kStyles[style].keys.name,
                          false);
  changingTabs = false;
}

void MainDialog::BuildShownPage() {
  const int position = StyleTabs()->GetSelection();
  if (position >= 0) BuildPage(position == 1 ? 1 : position == 2 ? 2 : 0);
}

void MainDialog::BuildPage(StyleIndex style) {
  StylePage& made = pages[style];
  if (!made.page || made.output) return;
  made.output = new ReadOnlyText(made.page);
  layout::Place(*made.output, layout::kOutputBox, Fit::asBoxed);
  KeepScrollBarShown(*made.output);
  PadText(*made.output);
  made.label = new wxStaticText(made.page, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                wxST_NO_AUTORESIZE | wxALIGN_CENTRE_HORIZONTAL);
  layout::Place(*made.label, layout::kCombinationLabel, Fit::textCentred);
  made.back = MakeButton(made.page, kBackControl.label, layout::kBackButton);
  made.forward = MakeButton(made.page, kForwardControl.label, layout::kForwardButton);
  made.back->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnBack(); });
  made.forward->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnForward(); });
  // Names that the controls' own texts do not give a screen reader.
  SetAccessibleName(*made.output, kInsultControl.accessibleName);
  SetAccessibleName(*made.back, kBackControl.accessibleName);
  SetAccessibleName(*made.forward, kForwardControl.accessibleName);
  // The toolkit pairs a label with the control after it.
  SetLabelOfNothing(*made.label);
  // A page made after start-up takes the tips, and their state, of the pages before it.
  if (toolTips.Size() != 0) AddPageTooltips(made);
}

void MainDialog::AddPageTooltips(const StylePage& page) {
  toolTips.Add(page.label, kCombinationsControl.tip);
  toolTips.Add(page.back, kBackControl.tip);
  toolTips.Add(page.forward, kForwardControl.tip);
}

void MainDialog::LoadData() {
  session.LoadData(LocateDataFile(""), kDefaultDataFileName);
  // A message names the file by its path, as the system gave it.
  for (const Session::Message& message : session.LoadMessages()) {
    CurrentPlatform().ShowMessage(this, message.text, message.fileName);
  }
}

const MainDialog::StylePage& MainDialog::Page() const {
  const int position = StyleTabs()->GetSelection();
  return pages[position == 1 ? 1 : position == 2 ? 2 : 0];
}

void MainDialog::ShowPicture(StyleIndex style) {
  shownPicture = kStyles[style].picture;
  wxStaticBitmap* picture = controls.picture;
  picture->SetBitmap(stylePictures[style]);
  // At its own size, centred in its box: the toolkit would keep the size of the picture before.
  const wxRect box = layout::ToPixels(*this, layout::kPicture);
  const wxSize size = stylePictures[style].GetPreferredLogicalSizeFor(picture);
  picture->SetSize(wxRect(box.GetPosition() + (box.GetSize() - size) / 2, size));
  SetAccessibleName(*picture, ToWx(PictureDescription(style)));
}

void MainDialog::ShowStyle() {
  const int position = StyleTabs()->GetSelection();
  const StyleIndex style = position == 1 ? 1 : position == 2 ? 2 : 0;
  ShowPicture(style);
  session.Select(style);
  Page().label->SetLabel(ToWx(session.CombinationLabel()));
  // The options as the panel shows them first: a style with no text yet makes one.
  options.UpdateData(true);
  session.ShowStyle();
  DisplayText();
}

void MainDialog::ShowText(bool generate) {
  options.UpdateData(true);
  if (generate) session.Generate();
  DisplayText();
}

void MainDialog::DisplayText() {
  wxTextCtrl* box = OutputBox();
  ShowInTextBox(*box, session.ShownText());
  box->SetInsertionPoint(0);
  if (session.ShowsLastLines()) {
    ScrollToLastLines(*box, Session::kShownLines);
  } else {
    box->ShowPosition(0);
  }
  UpdateHistoryButtons();
}

void MainDialog::UpdateHistoryButtons() {
  wxWindow* back = Page().back;
  wxWindow* forward = Page().forward;
  wxWindow* focus = FindFocus();
  back->Enable(session.CanGoBack());
  forward->Enable(session.CanGoForward());
  // A history button greyed out under the focus hands it to the other one: GTK would leave the
  // focus nowhere, and the next Tab would start again at the first control.
  if ((focus == back || focus == forward) && !focus->IsEnabled()) {
    wxWindow* other = focus == back ? forward : back;
    (other->IsEnabled() ? other : static_cast<wxWindow*>(controls.again))->SetFocus();
  }
}

void MainDialog::OnBack() {
  session.Back();
  ShowText(false);
}

void MainDialog::OnForward() {
  session.Forward();
  ShowText(false);
}

void MainDialog::OnCopy() { CurrentPlatform().SetClipboardText(session.ShownText()); }

void MainDialog::OnMoreOrLess() {
  const wxSize client = GetClientSize();
  const int panelHeight = options.GetClientSize().y;
  int height = 0;
  if (options.IsShown()) {
    // The focus leaves the panel for the button that folds it away; set on the window itself
    // it would be nowhere on GTK.
    for (wxWindow* focus = FindFocus(); focus; focus = focus->GetParent()) {
      if (focus == &options) {
        controls.more->SetFocus();
        break;
      }
    }
    options.Hide();
    options.Disable();
    controls.more->SetLabel(kMoreText);
    height = client.y - panelHeight;
  } else {
    options.Show();
    options.Enable();
    // Its place in the Tab order, after this button, anew: GTK's wx builds a window's Tab chain
    // from the controls that can take the focus at the time, which the hidden panel could not.
    options.MoveAfterInTabOrder(controls.more);
    controls.more->SetLabel(kLessText);
    height = client.y + panelHeight;
  }
  SetClientSize(client.x, height);
}

void MainDialog::OnOptionChanged(const OptionField& changed) {
  const Options& values = options.Values();
  if (changed.member == &Options::offenceLevel) {
    RefreshModernTab();
  } else if (changed.member == &Options::tooltipsOn) {
    ActivateTooltips();
  } else if (changed.member == &Options::alwaysOnTop) {
    SetAlwaysOnTop(values.alwaysOnTop != 0);
  }
}

void MainDialog::RefreshModernTab() {
  wxNotebook* tabs = StyleTabs();
  const std::size_t count = tabs->GetPageCount();
  const bool offered = session.Offers(kModernStyle);
  if (offered && count < 3) {
    InsertTab(kModernStyle);
  } else if (!offered && count == 3) {
    // A tab control left without a selection falls back to the first tab; GTK moves the
    // selection by itself, so whether the removed tab was the selected one is asked first.
    const bool wasSelected = tabs->GetSelection() == 2;
    StylePage& modern = pages[kModernStyle];
    toolTips.Remove(modern.page);
    changingTabs = true;
    tabs->DeletePage(2);
    modern = {};
    if (wasSelected) tabs->ChangeSelection(0);
    changingTabs = false;
    BuildShownPage();
    if (wasSelected) ShowStyle();
  }
}

void MainDialog::ActivateTooltips() { toolTips.Activate(options.Values().tooltipsOn != 0); }

void MainDialog::SetAlwaysOnTop(bool onTop) {
  const long style = GetWindowStyleFlag();
  SetWindowStyleFlag(onTop ? style | wxSTAY_ON_TOP : style & ~wxSTAY_ON_TOP);
}

bool MainDialog::IsAlwaysOnTop() const { return HasFlag(wxSTAY_ON_TOP); }

wxMenu* MainDialog::CreateWindowMenu() {
  auto* menu = new wxMenu;
  menu->Append(kAboutCommand, wxString::FromUTF8(kAboutItemText));
  return menu;
}

void MainDialog::OnContextMenu(wxContextMenuEvent& event) {
  // Text boxes, the options panel's count field among them, keep the toolkit's own menu (copy,
  // paste, select all).
  if (dynamic_cast<wxTextCtrl*>(event.GetEventObject())) {
    event.Skip();
    return;
  }
  wxMenu* menu = CreateWindowMenu();
  PopupMenu(menu);
  delete menu;
}

void MainDialog::OnCharHook(wxKeyEvent& event) {
  // The standard help key opens the documentation, as the About box's button does: the help
  // system it once called is gone from today's Windows.
  if (event.GetKeyCode() == WXK_F1 && !event.HasAnyModifiers()) {
    ReadDocumentation("Scornsmith", this);
    return;
  }
  // As a dialog's keyboard does: Escape closes the window, and so does Enter, there being no
  // default button, unless a push button has the focus. wx alone would look for OK and Cancel
  // buttons, which this window has not.
  const int key = event.GetKeyCode();
  const bool enter =
      (key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && !dynamic_cast<wxButton*>(FindFocus());
  if ((enter || key == WXK_ESCAPE) && !event.HasAnyModifiers()) {
    const int result = enter ? wxID_OK : wxID_CANCEL;
    if (IsModal()) {
      EndModal(result);
    } else {
      SetReturnCode(result);
      Hide();
    }
    return;
  }
  event.Skip();
}

void MainDialog::OnAbout() {
  if (!aboutOpener) return;
  // The focus comes back to the control that opened the box.
  wxWindow* opener = FindFocus();
  aboutOpener(*this);
  (opener && opener->IsShownOnScreen() ? opener : static_cast<wxWindow*>(controls.about))
      ->SetFocus();
}

}  // namespace scornsmith
