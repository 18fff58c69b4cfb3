/*
 * Shows a modal About box and opens the program's documentation, which other code can also do
 * without the box. The constructor builds the controls from a built-in template and binds the
 * events. The texts and the picture go in later, when the init event arrives as the box is shown.
 * The buttons pass on to the mail, website and documentation helpers. When no documentation file
 * opens, the candidates are examined again to explain why.
 */
#include "ui/about_dialog.h"

#include <wx/button.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "data/code_page.h"
#include "scornsmith/build_config.h"
#include "ui/accessibility.h"
#include "ui/dialog_builder.h"
#include "ui/dialog_template.h"
#include "ui/feedback.h"
#include "ui/platform.h"
#include "ui/wx_text.h"

namespace scornsmith {
namespace {

// The control ids below are the template's own numbers: the built controls are looked up by them
// directly, but FindWindow and Bind need them passed through WxId.
constexpr int kTemplateId = 199;
constexpr int kNameAndVersionId = 1200;
constexpr int kIconId = 1201;
constexpr int kTextId = 1203;
constexpr int kReadDocumentationId = 1000;
constexpr int kVisitWebsiteId = 1219;
constexpr int kMailAuthorId = 1220;

using DocumentationCandidates = std::array<std::string, 4>;

// The current folder in the program's code page, for a message.
std::string CurrentFolderText() {
  // With an error code current_path does not throw; on failure the path, and so the text, is
  // empty.
  std::error_code error;
  const std::u8string utf8 = std::filesystem::current_path(error).u8string();
  const std::string bytes(utf8.begin(), utf8.end());
  return Utf8ToCp1252(bytes).value_or(bytes);
}

// Why none of the candidates opened, for the user: the first that is there and why it did not
// open, or, when none is there, where they were looked for.
std::string DocumentationFailure(const DocumentationCandidates& candidates) {
  namespace fs = std::filesystem;
  for (const std::string& file : candidates) {
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    // A file whose status cannot be determined counts as absent here, as does a link whose target
    // is gone.
    if (!fs::exists(status)) continue;
    std::string why = "no program is set up to open files of its type.";
    // Tested before fopen, which can succeed on a directory and would wait on a pipe.
    if (!fs::is_regular_file(status)) {
      why = "it is not a file.";
    } else if (std::FILE* stream = std::fopen(file.c_str(), "rb")) {
      std::fclose(stream);
    } else {
      // errno still holds the cause from fopen, as nothing runs between the failed call and this
      // branch.
      why = "it cannot be read (" + std::generic_category().message(errno) + ").";
    }
    std::string message = "Unable to open the documentation file ";
    message += file;
    message += ":\n";
    message += why;
    return message;
  }
  return std::string(kNoDocumentationMessage) + ".\n\nNone of " + candidates[0] + ", " +
         candidates[1] + ", " + candidates[2] + " and " + candidates[3] + " is in the folder\n" +
         CurrentFolderText();
}

}  // namespace

const std::string noticeText =
    std::string("\r\n\r\n") + build::kLicense +
    " Its authors answer for no damage it may cause, wounded pride included.\r\n"
    "\r\n"
    "The insults are meant in fun. Their words come from the data file insultdata.dat, which "
    "you can replace with word lists of your own; the documentation tells how.";

AboutDialog::AboutDialog(const std::string& name, const std::string& version,
                         const std::string& description, const wxBitmapBundle& icon,
                         wxWindow* parent)
    : icon(icon), text(description + noticeText), name(name), version(version) {
  const DialogTemplate& layout = BuiltInTemplate(kTemplateId);
  Create(parent, wxID_ANY, wxString::FromUTF8(layout.caption), wxDefaultPosition, wxDefaultSize,
         TemplateWindowStyle(layout));
  // The size is computed from the dialog itself, so Create must have run before.
  SetClientSize(TemplateClientSize(this, layout));
  const BuiltControls built = BuildControls(this, layout);
  tabOrder = built.InOrder();
  // What a screen reader is told beyond the texts: the copyright line labels no control.
  for (std::size_t i = 0; i < layout.controls.size(); ++i) {
    // The index pairs each template entry with its window, so tabOrder must keep the order of
    // layout.controls.
    if (layout.controls[i].kind == "static") SetLabelOfNothing(*tabOrder[i]);
  }
  SetAccessibleName(*built.Window(kTextId), "Description");
  SetAccessibleName(*built.Window(kIconId), "Scornsmith icon");
  Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent& event) {
    event.Skip();  // the base dialog's own initialisation runs as well
    OnInitDialog();
  });
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnMailAuthor(); }, WxId(kMailAuthorId));
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnVisitWebsite(); }, WxId(kVisitWebsiteId));
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnReadDocumentation(); }, WxId(kReadDocumentationId));
  // Without a Cancel button wx would turn Escape and the close box into "OK".
  Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { EndDialog(wxID_CANCEL); });
  // The dialog gets keys here before the focused control does, so Tab leaves the text box too.
  // Shift+Tab goes backwards; Escape with a modifier and Tab with Ctrl or Alt are skipped, to be
  // handled as usual.
  Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_ESCAPE && !event.HasAnyModifiers()) {
      EndDialog(wxID_CANCEL);
    } else if (event.GetKeyCode() == WXK_TAB && !event.ControlDown() && !event.AltDown()) {
      FocusNextInOrder(tabOrder, !event.ShiftDown());
    } else {
      event.Skip();
    }
  });
  CentreOnParent();
}

// Replaces the template's placeholders. A control that is missing or of another class gives a null
// cast and is left out.
void AboutDialog::OnInitDialog() {
  const std::string nameAndVersion = name + " " + version;
  SetTitle(ToWx("About " + nameAndVersion));
  if (auto* label = wxDynamicCast(FindWindow(WxId(kNameAndVersionId)), wxStaticText)) {
    // Shown as it is: an ampersand in the name is no mnemonic.
    label->SetLabelText(ToWx(nameAndVersion));
  }
  if (auto* box = wxDynamicCast(FindWindow(WxId(kTextId)), wxTextCtrl)) {
    box->ChangeValue(DisplayText(text));
  }
  if (icon.IsOk()) {
    if (auto* picture = wxDynamicCast(FindWindow(WxId(kIconId)), wxStaticBitmap)) {
      picture->SetBitmap(icon);
    }
  }
  if (wxWindow* ok = FindWindow(wxID_OK)) ok->SetFocus();
}

void AboutDialog::OnMailAuthor() { MailFeedback(name, version, this); }

void AboutDialog::OnVisitWebsite() { ShellOpen(build::kWebPageAddress, false); }

void AboutDialog::OnReadDocumentation() { ReadDocumentation(name, this); }

// The names are relative, so they are looked for in the current folder. For "Scornsmith" the order
// is Scornsmith.html, ReadMe.html, ReadMe.htm, ReadMe.txt; a message appears only after all four
// fail.
void ReadDocumentation(const std::string& name, wxWindow* parent) {
  const DocumentationCandidates candidates = {name + ".html", "ReadMe.html", "ReadMe.htm",
                                              "ReadMe.txt"};
  // any_of stops at the first candidate that opens.
  const bool opened = std::any_of(candidates.begin(), candidates.end(),
                                  [](const std::string& file) { return ShellOpen(file, false); });
  if (!opened) CurrentPlatform().ShowMessage(parent, DocumentationFailure(candidates));
}

// Blocks until the box closes, so it can live on the stack. Escape and the close box return
// wxID_CANCEL.
int ShowAbout(const std::string& name, const std::string& version, const std::string& description,
              const wxBitmapBundle& icon, wxWindow* parent) {
  AboutDialog box(name, version, description, icon, parent);
  return box.ShowModal();
}

}  // namespace scornsmith
