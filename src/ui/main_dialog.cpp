#include "ui/main_dialog.h"

#include <wx/button.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "data/code_page.h"
#include "data/exceptions.h"
#include "data/load_error.h"
#include "engine/combination_label.h"
#include "scornsmith/build_config.h"
#include "settings/profile_keys.h"
#include "settings/profile_settings.h"
#include "ui/about_dialog.h"
#include "ui/accessibility.h"
#include "ui/images.h"
#include "ui/native_controls.h"
#include "ui/platform.h"
#include "ui/window_menu.h"
#include "ui/wx_text.h"

namespace scornsmith {
namespace {

constexpr char kAboutItemText[] = "&About Scornsmith...";
constexpr char kMoreText[] = "Mor&e >>";
constexpr char kLessText[] = "L&ess <<";

constexpr char kPanelFailedMessage[] =
    "Error!  Unable to initialise the child dialog\n\nPlease try running Scornsmith again.\n"
    "If the problem persists then please contact the author.";
constexpr char kOpenFailedTemplate[] =
    "The following error occurred whilst trying to open insultdata.dat:\n\n\"%s\"\n\n"
    "Please write this down and contact the author.";
constexpr char kObsoleteMessage[] =
    "Obsolete or incompatible insultdata.dat file.  You probably have the beta version\n"
    "Please visit the Scornsmith web page to get a current version";

constexpr TooltipTable::Tip kTips[] = {
    {MainDialog::kAbout, "About Scornsmith.  Also feedback and web page info"},
    {MainDialog::kAgain, "Generate the insult(s)"},
    {MainDialog::kCopy, "Copy to the clipboard as text"},
    {MainDialog::kPicture, "A picture"},
    {MainDialog::kLabel, "Number of combinations available"},
    {MainDialog::kBack, "Undo"},
    {MainDialog::kForward, "Redo"},
    {MainDialog::kStyleTabs, "Select a style"},
    {MainDialog::kMore, "Call up the options tab"},
};

}  // namespace

MainDialog::MainDialog(ProfileSettings& settings, wxWindow* parent)
    : options(this, settings), settings(settings), icon(ProgramIcon()) {
  SetParent(parent);
}

MainDialog::~MainDialog() = default;

std::string MainDialog::Description() {
  return std::string(
             "Scornsmith is a silly little program that generates insults for you in either an "
             "Arabian, a Shakespearean or a modern style. It then copies them into the clipboard "
             "so that you can paste them wherever you deem appropriate.\r\n\r\n"
             "Be sure to check ") +
         build::kProgramPageAddress +
         " for the latest version of both the program and the data file";
}

bool MainDialog::CreateWindow() {
  const DialogTemplate& layout = BuiltInTemplate(102);
  if (!wxDialog::Create(GetParent(), wxID_ANY, wxString::FromUTF8(layout.caption),
                        wxDefaultPosition, wxDefaultSize, TemplateWindowStyle(layout))) {
    return false;
  }
  SetClientSize(TemplateClientSize(this, layout));
  // The template's first picture (151) is replaced by ShowStyle before the window is ever
  // shown, so it is not drawn: drawing a picture takes milliseconds of the start-up.
  controls = BuildControls(this, layout);
  for (StyleIndex style = 0; style < kStyleCount; ++style)
    stylePictures[style] = ProgramImage(kStyles[style].picture);
  Centre();

  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { ShowText(true); }, kAgain);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnCopy(); }, kCopy);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnAbout(); }, kAbout);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnMoreOrLess(); }, kMore);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnBack(); }, kBack);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnForward(); }, kForward);
  Bind(
      wxEVT_MENU, [this](wxCommandEvent&) { OnAbout(); }, kAboutCommand);
  Bind(
      wxEVT_NOTEBOOK_PAGE_CHANGED,
      [this](wxBookCtrlEvent& event) {
        if (!changingTabs && event.GetEventObject() == StyleTabs()) ShowStyle();
      },
      kStyleTabs);
  Bind(wxEVT_CHAR_HOOK, &MainDialog::OnCharHook, this);
  return OnInitDialog();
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
  engine.Seed(static_cast<std::uint32_t>(time(nullptr)));

  InsertTab(kArabianStyle, kStyles[kArabianStyle].keys.name);
  InsertTab(kShakespeareanStyle, kStyles[kShakespeareanStyle].keys.name);

  if (!options.Create()) {
    CurrentPlatform().ShowMessage(this, kPanelFailedMessage);
    // Without its panel the window has no options to show.
    Control(kMore)->Disable();
  } else {
    const wxSize client = GetClientSize();
    options.Move(0, client.y);
  }

  LoadData();
  RefreshModernTab();

  std::int32_t tab = settings.ReadInt(kSettingsSection, kTabKey.name, kTabKey.defaultValue);
  if (tab < 0 || tab >= static_cast<std::int32_t>(StyleTabs()->GetPageCount())) tab = 0;
  changingTabs = true;
  StyleTabs()->ChangeSelection(static_cast<std::size_t>(tab));
  changingTabs = false;

  ShowStyle();

  toolTips.Add(kTips, [this](int id) { return Control(id); });
  ConfineTooltipToTabStrip(*StyleTabs());
  // Names that the controls' own texts do not give a screen reader.
  SetAccessibleName(*OutputBox(), "Insult");
  SetAccessibleName(*Control(kBack), "Previous insult");
  SetAccessibleName(*Control(kForward), "Next insult");
  SetAccessibleName(*StyleTabs(), "Style");
  toolTips.Activate(options.tooltipsOn != 0);
  Control(kAbout)->SetFocus();
  return true;
}

void MainDialog::InsertTab(int position, const char* text) {
  // Every tab shows the same controls, which the tab control keeps on the selected page.
  auto* page = new wxPanel(StyleTabs());
  changingTabs = true;
  StyleTabs()->InsertPage(static_cast<std::size_t>(position), page, text, false);
  changingTabs = false;
  // A page has nothing of its own to say: without the controls, it would be a stop.
  TakeNoFocus(*page);
}

void MainDialog::LoadData() {
  using Result = DataLoadOutcome::Result;
  DataLoadOutcome outcome;
  try {
    engine.LoadData(nullptr);
    outcome = engine.LoadOutcome();
  } catch (const std::exception& e) {
    // The engine keeps its styles working whatever the file did; this only names the failure.
    outcome = {Result::brokenOff, LoadError::FromFailure(e, {})};
  }
  if (outcome.result == Result::notOpened || outcome.result == Result::brokenOff) {
    std::string description = outcome.error.Message();
    if (outcome.result == Result::notOpened && outcome.error.kind == LoadError::Kind::outOfMemory) {
      // The store could not set up its reading: that is said first, in its own words, and the
      // file-error record it left untouched then names no cause.
      CurrentPlatform().ShowMessage(this, description);
      description = FileException(FileException::none, -1, "").GetErrorMessage();
    }
    const std::string_view layout = kOpenFailedTemplate;
    const std::size_t at = layout.find("%s");
    std::string message(layout.substr(0, at));
    message.append(description).append(layout.substr(at + 2));
    CurrentPlatform().ShowMessage(this, message);
  } else if (outcome.result == Result::obsolete) {
    CurrentPlatform().ShowMessage(this, kObsoleteMessage);
  }
}

wxNotebook* MainDialog::StyleTabs() const { return controls.Get<wxNotebook>(kStyleTabs); }

wxTextCtrl* MainDialog::OutputBox() const { return controls.Get<wxTextCtrl>(kOutput); }

void MainDialog::ShowStyle() {
  const int position = StyleTabs()->GetSelection();
  const StyleIndex style = position == 1 ? 1 : position == 2 ? 2 : 0;
  shownPicture = kStyles[style].picture;
  auto* picture = controls.Get<wxStaticBitmap>(kPicture);
  picture->SetBitmap(stylePictures[style]);
  SetAccessibleName(*picture,
                    wxString::Format("Picture of the %s style", kStyles[style].keys.name));
  engine.SetStyle(style);
  controls.Get<wxStaticText>(kLabel)->SetLabel(
      ToWx(FormatCombinationLabel(engine.CombinationCount())));
  // The toolkit pairs a label with the control after it, anew when the controls move pages.
  SetLabelOfNothing(*Control(kLabel));
  if (engine.HistorySize() != 0) {
    shownText = engine.CurrentText();
    ShowText(false);
  } else {
    ShowText(true);
  }
}

void MainDialog::ShowText(bool generate) {
  options.UpdateData(true);
  if (generate) shownText = engine.Generate(options.insultCount, options.capitalise == 1);
  wxTextCtrl* box = OutputBox();
  ShowInTextBox(*box, shownText);
  box->SetInsertionPoint(0);
  if (options.insultCount > 6) {
    ScrollToLastLines(*box, 6);
  } else {
    box->ShowPosition(0);
  }
  UpdateHistoryButtons();
}

void MainDialog::UpdateHistoryButtons() {
  const int state = engine.HistoryState();
  wxWindow* back = Control(kBack);
  wxWindow* forward = Control(kForward);
  wxWindow* focus = FindFocus();
  back->Enable((state & GenerationHistory::kCannotGoBack) == 0);
  forward->Enable((state & GenerationHistory::kCannotGoForward) == 0);
  // A history button greyed out under the focus hands it to the other one: GTK would leave the
  // focus nowhere, and the next Tab would start again at the first control.
  if ((focus == back || focus == forward) && !focus->IsEnabled()) {
    wxWindow* other = focus == back ? forward : back;
    (other->IsEnabled() ? other : Control(kAgain))->SetFocus();
  }
}

void MainDialog::OnBack() {
  shownText = engine.Back();
  ShowText(false);
}

void MainDialog::OnForward() {
  shownText = engine.Forward();
  ShowText(false);
}

void MainDialog::OnCopy() { CurrentPlatform().SetClipboardText(shownText); }

void MainDialog::OnMoreOrLess() {
  const wxSize client = GetClientSize();
  const int panelHeight = options.GetClientSize().y;
  int height = 0;
  if (options.IsShown()) {
    // The focus leaves the panel for the button that folds it away; set on the window itself
    // it would be nowhere on GTK.
    for (wxWindow* focus = FindFocus(); focus; focus = focus->GetParent()) {
      if (focus == &options) {
        Control(kMore)->SetFocus();
        break;
      }
    }
    options.Hide();
    options.Disable();
    Control(kMore)->SetLabel(kMoreText);
    height = client.y - panelHeight;
  } else {
    options.Show();
    options.Enable();
    Control(kMore)->SetLabel(kLessText);
    height = client.y + panelHeight;
  }
  SetClientSize(client.x, height);
}

void MainDialog::RefreshModernTab() {
  wxNotebook* tabs = StyleTabs();
  const std::size_t count = tabs->GetPageCount();
  if (options.offenceLevel == 1 && count < 3) {
    InsertTab(kModernStyle, kStyles[kModernStyle].keys.name);
  } else if (options.offenceLevel == 0 && count == 3) {
    // A tab control left without a selection falls back to the first tab; GTK moves the
    // selection by itself, so whether the removed tab was the selected one is asked first.
    const bool wasSelected = tabs->GetSelection() == 2;
    changingTabs = true;
    tabs->DeletePage(2);
    changingTabs = false;
    if (wasSelected) {
      changingTabs = true;
      tabs->ChangeSelection(0);
      changingTabs = false;
      ShowStyle();
    }
  }
}

void MainDialog::ActivateTooltips() { toolTips.Activate(options.tooltipsOn != 0); }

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

void MainDialog::MoveFocus(bool forward) {
  std::vector<wxWindow*> order = controls.InOrder();
  if (options.Created()) {
    const auto& panel = options.Controls().InOrder();
    order.insert(order.end(), panel.begin(), panel.end());
  }
  FocusNextInOrder(order, forward);
}

void MainDialog::OnCharHook(wxKeyEvent& event) {
  // Tab walks the templates' order, the window's controls and then the panel's. The toolkits'
  // own walk would visit the tab strip before the controls on its page, and their pages.
  if (event.GetKeyCode() == WXK_TAB && !event.ControlDown() && !event.AltDown()) {
    MoveFocus(!event.ShiftDown());
    return;
  }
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
  (opener && opener->IsShownOnScreen() ? opener : Control(kAbout))->SetFocus();
}

}  // namespace scornsmith
