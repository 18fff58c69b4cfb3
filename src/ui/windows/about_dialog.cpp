// The About box: its controls made from the layout table, its texts, and its three buttons.
#include "ui/windows/about_dialog.h"

#include <wx/button.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "app/control_texts.h"
#include "app/texts.h"
#include "data/code_page.h"
#include "data/data_file_location.h"
#include "scornsmith/build_config.h"
#include "system/file_name.h"
#include "ui/controls/read_only_text.h"
#include "ui/controls/wx_text.h"
#include "ui/layout/layout.h"
#include "ui/platform/accessibility.h"
#include "ui/platform/feedback.h"
#include "ui/platform/native_controls.h"
#include "ui/platform/platform.h"

namespace scornsmith {
namespace {

using layout::Fit;

using DocumentationCandidates = std::array<std::string, 4>;

// The current folder in the program's code page, for a message.
std::string CurrentFolderText() {
  std::error_code error;
  const std::u8string utf8 = std::filesystem::current_path(error).u8string();
  const std::string bytes(utf8.begin(), utf8.end());
  return Utf8ToCp1252(bytes).value_or(bytes);
}

// Why none of the files tried (code-page names, in the order tried) opened, for the user: the
// first that is there and why it did not open, or, when none is there, where the documentation's
// names were looked for.
std::string DocumentationFailure(const std::vector<std::string>& tried,
                                 const DocumentationCandidates& names) {
  namespace fs = std::filesystem;
  for (const std::string& file : tried) {
    const fs::path path = PathOf(Cp1252ToUtf8(file));
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (!fs::exists(status)) continue;
    std::string why = "no program is set up to open files of its type.";
    if (!fs::is_regular_file(status)) {
      why = "it is not a file.";
    } else if (!std::ifstream(path, std::ios::binary)) {
      why = "it cannot be read (" + std::generic_category().message(errno) + ").";
    }
    std::string message = "Unable to open the documentation file ";
    message += file;
    message += ":\n";
    message += why;
    return message;
  }
  return std::string(kNoDocumentationMessage) + ".\n\nNone of " + names[0] + ", " + names[1] +
         ", " + names[2] + " and " + names[3] + " is in the folder\n" + CurrentFolderText();
}

}  // namespace

AboutDialog::AboutDialog(const std::string& name, const std::string& version,
                         const std::string& description, const wxBitmapBundle& icon,
                         wxWindow* parent)
    : icon(icon), text(description + AboutNotice()), name(name), version(version) {
  // A modal frame with caption and window menu; the caption is set when the box opens.
  Create(parent, wxID_ANY, "About", wxDefaultPosition, wxDefaultSize, wxCAPTION | wxSYSTEM_MENU);
  SetClientSize(layout::ToPixels(*this, layout::kAboutBox));
  // Made in tab order: OK, the text, then the three ways out of the program.
  AboutControls& c = controls;
  c.ok = new wxButton(this, wxID_OK, "OK", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
  layout::Place(*c.ok, layout::kOkButton, Fit::textCentred);
  c.ok->SetDefault();
  const long centred = wxST_NO_AUTORESIZE | wxALIGN_CENTRE_HORIZONTAL;
  c.nameAndVersion =
      new wxStaticText(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, centred);
  layout::Place(*c.nameAndVersion, layout::kNameAndVersion, Fit::textCentred);
  c.copyright = new wxStaticText(this, wxID_ANY, ToWx(CopyrightLine()), wxDefaultPosition,
                                 wxDefaultSize, centred);
  layout::Place(*c.copyright, layout::kCopyrightLine, Fit::textCentred);
  c.text = new ReadOnlyText(this);
  layout::Place(*c.text, layout::kDescription, Fit::asBoxed);
  KeepScrollBarShown(*c.text);
  PadText(*c.text);
  c.icon = new wxStaticBitmap(this, wxID_ANY, wxBitmapBundle());
  layout::Place(*c.icon, layout::kIcon, Fit::asBoxed);
  auto button = [this](const char* text, layout::Box box, void (AboutDialog::*handler)()) {
    auto* made =
        new wxButton(this, wxID_ANY, text, wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    layout::Place(*made, box, Fit::textCentred);
    made->Bind(wxEVT_BUTTON, [this, handler](wxCommandEvent&) { (this->*handler)(); });
    return made;
  };
  c.visitWebsite =
      button(kVisitControl.label, layout::kVisitWebsiteButton, &AboutDialog::OnVisitWebsite);
  c.mailAuthor = button(kMailControl.label, layout::kMailAuthorButton, &AboutDialog::OnMailAuthor);
  c.readDocumentation = button(kManualControl.label, layout::kReadDocumentationButton,
                               &AboutDialog::OnReadDocumentation);
  // What a screen reader is told beyond the texts: the labels name no control.
  SetLabelOfNothing(*c.nameAndVersion);
  SetLabelOfNothing(*c.copyright);
  SetAccessibleName(*c.text, kDescriptionControl.accessibleName);
  SetAccessibleName(*c.icon, kIconControl.accessibleName);
  Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent& event) {
    event.Skip();  // the base dialog's own initialisation runs as well
    OnInitDialog();
  });
  // Without a Cancel button wx would turn Escape and the close box into "OK".
  Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { EndDialog(wxID_CANCEL); });
  Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_ESCAPE && !event.HasAnyModifiers()) {
      EndDialog(wxID_CANCEL);
    } else {
      event.Skip();
    }
  });
  CentreOnParent();
}

void AboutDialog::OnInitDialog() {
  const std::string nameAndVersion = name + " " + version;
  SetTitle(ToWx("About " + nameAndVersion));
  // Shown as it is: an ampersand in the name is no mnemonic.
  controls.nameAndVersion->SetLabelText(ToWx(nameAndVersion));
  controls.text->ChangeValue(DisplayText(text));
  EndOnWholeLine(*controls.text);
  if (icon.IsOk()) controls.icon->SetBitmap(icon);
  controls.ok->SetFocus();
}

void AboutDialog::OnMailAuthor() { MailFeedback(name, version, this); }

void AboutDialog::OnVisitWebsite() { ShellOpen(build::kWebPageAddress, false); }

void AboutDialog::OnReadDocumentation() { ReadDocumentation(name, this); }

void ReadDocumentation(const std::string& name, wxWindow* parent) {
  ReadDocumentation(name, LocateDataFile(""), parent);
}

void ReadDocumentation(const std::string& name, const std::string& dataFile, wxWindow* parent) {
  const DocumentationCandidates names = {name + ".html", "ReadMe.html", "ReadMe.htm", "ReadMe.txt"};
  std::vector<std::string> tried(names.begin(), names.end());
  // The documentation is installed beside the data file: a program started in another folder
  // finds it where it found the data file.
  const std::filesystem::path folder = PathOf(dataFile).parent_path();
  if (!folder.empty() && folder != ".") {
    for (const std::string& file : names) {
      if (const auto beside = Utf8ToCp1252(NameOf(folder / PathOf(file)))) tried.push_back(*beside);
    }
  }
  // any_of stops at the first candidate that opens.
  if (std::any_of(tried.begin(), tried.end(),
                  [](const std::string& file) { return ShellOpen(file, false); })) {
    return;
  }
  CurrentPlatform().ShowMessage(parent, DocumentationFailure(tried, names));
}

int ShowAbout(const std::string& name, const std::string& version, const std::string& description,
              const wxBitmapBundle& icon, wxWindow* parent) {
  AboutDialog box(name, version, description, icon, parent);
  return box.ShowModal();
}

}  // namespace scornsmith
