// The About box: the program's name, version, icon and a description with the notice, and the
// buttons that open the web page, start a feedback mail and open the documentation.
#pragma once

#include <wx/bmpbndl.h>
#include <wx/dialog.h>

class wxButton;
class wxStaticBitmap;
class wxStaticText;
class wxTextCtrl;

#include <string>
#include <vector>

namespace scornsmith {

// The first line of the message when none of the documentation files is in the current
// directory; the message then names the files and the directory.
inline constexpr char kNoDocumentationMessage[] = "Unable to find documentation file";

class AboutDialog : public wxDialog {
 public:
  // The box's controls, in tab order.
  struct AboutControls {
    wxButton* ok = nullptr;
    wxStaticText* nameAndVersion = nullptr;
    wxStaticText* copyright = nullptr;
    wxTextCtrl* text = nullptr;
    wxStaticBitmap* icon = nullptr;
    wxButton* visitWebsite = nullptr;
    wxButton* mailAuthor = nullptr;
    wxButton* readDocumentation = nullptr;
  };

  // Texts are in the program's code page; the box's text is the description followed by the
  // session layer's notice (AboutNotice). An empty icon leaves the icon control empty.
  AboutDialog(const std::string& name, const std::string& version, const std::string& description,
              const wxBitmapBundle& icon, wxWindow* parent);

  // Fills in the caption, the name-and-version line, the text and the icon; runs when the box
  // is shown, and tests call it on a box they do not show modally.
  void OnInitDialog();

  const AboutControls& Controls() const { return controls; }

 private:
  void OnMailAuthor();
  void OnVisitWebsite();
  void OnReadDocumentation();

  AboutControls controls;
  wxBitmapBundle icon;
  std::string text;
  std::string name;
  std::string version;
};

// Opens the documentation: the first of "<name>.html", "ReadMe.html", "ReadMe.htm" and
// "ReadMe.txt" in the current directory that opens with its handler, else the first of them
// beside the data file when that lies in another folder (where the documentation is installed);
// when none does, says over parent which file could not be opened and why, or where none was
// found. The About box's button and the standard help key (F1) both use it, with the data file
// the program finds (LocateDataFile).
void ReadDocumentation(const std::string& name, wxWindow* parent);
void ReadDocumentation(const std::string& name, const std::string& dataFile, wxWindow* parent);

// Shows the About box modally over parent and returns how it was closed: wxID_OK from "OK",
// wxID_CANCEL from Escape or the close box.
int ShowAbout(const std::string& name, const std::string& version, const std::string& description,
              const wxBitmapBundle& icon, wxWindow* parent);

}  // namespace scornsmith
