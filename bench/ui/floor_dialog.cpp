// The floor the window's benchmarks compare against: a minimal wx dialog with the main window's
// kinds and number of controls (six push buttons, a tab strip with two tabs, a picture, a label
// and a read-only multi-line text box) at the window's positions, started the way the program
// starts. It shows a short text, or the text of --first FILE; each press of "&Again please!"
// puts the next --press FILE's text (UTF-8, read at start) into the box with a bare ChangeValue
// and brings its end into view. With --message it shows a message box before the window opens
// and before each text, as the program does when its count is out of range.
//
// ui_floor [--first FILE] [--press FILE]... [--message]
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/dialog.h>
#include <wx/init.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
// The generic message box needs the native one declared first.
#include <wx/generic/msgdlgg.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct Options {
  std::string first;
  std::vector<std::string> presses;
  bool message = false;
};

Options options;

wxString ReadUtf8(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "ui_floor: cannot read %s\n", path.c_str());
    std::exit(2);
  }
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return wxString::FromUTF8(bytes.data(), bytes.size());
}

void ShowMessage(wxWindow* parent) {
  wxGenericMessageDialog box(parent, "Please enter an integer between 1 and 500.", "ui_floor",
                             wxOK | wxICON_EXCLAMATION);
  box.ShowModal();
}

class FloorDialog : public wxDialog {
 public:
  FloorDialog() : wxDialog(nullptr, wxID_ANY, "Scornsmith") {
    SetClientSize(552, 276);
    new wxNotebook(this, wxID_ANY, wxPoint(10, 9), wxSize(374, 206));
    auto* tabs = static_cast<wxNotebook*>(GetChildren().back());
    tabs->AddPage(new wxPanel(tabs), "Arabian");
    tabs->AddPage(new wxPanel(tabs), "Shakespearean");
    new wxButton(this, wxID_ANY, "A&bout", wxPoint(10, 230), wxSize(74, 36));
    auto* again =
        new wxButton(this, wxID_ANY, "&Again please!", wxPoint(276, 230), wxSize(114, 36));
    new wxButton(this, wxID_ANY, "&Copy to clipboard", wxPoint(406, 230), wxSize(134, 36));
    wxBitmap picture(87, 150);
    {
      wxMemoryDC dc(picture);
      dc.SetBackground(*wxLIGHT_GREY_BRUSH);
      dc.Clear();
    }
    new wxStaticBitmap(this, wxID_ANY, picture, wxPoint(394, 9), wxSize(146, 206));
    box = new wxTextCtrl(this, wxID_ANY, wxString(), wxPoint(24, 47), wxSize(350, 132),
                         wxTE_MULTILINE | wxTE_READONLY | wxTE_WORDWRAP);
    new wxStaticText(this, wxID_ANY, "1,234,567 combinations available", wxPoint(60, 187),
                     wxSize(278, 17), wxALIGN_CENTRE_HORIZONTAL);
    new wxButton(this, wxID_ANY, "<", wxPoint(24, 183), wxSize(32, 28));
    new wxButton(this, wxID_ANY, ">", wxPoint(342, 183), wxSize(32, 28));
    new wxButton(this, wxID_ANY, "Mor&e >>", wxPoint(104, 230), wxSize(72, 36));
    Centre();

    for (const std::string& path : options.presses) presses.push_back(ReadUtf8(path));
    ShowInBox(options.first.empty() ? wxString("May a thousand camels sit upon your dinner.\n")
                                    : ReadUtf8(options.first));
    again->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Press(); });
  }

 private:
  void ShowInBox(const wxString& text) {
    box->ChangeValue(text);
    if (text.length() > 1000) box->ShowPosition(box->GetLastPosition());
  }

  void Press() {
    if (options.message) ShowMessage(this);
    if (presses.empty()) return;
    ShowInBox(presses[next++ % presses.size()]);
  }

  wxTextCtrl* box;
  std::vector<wxString> presses;
  std::size_t next = 0;
};

class FloorApp : public wxApp {
 public:
  bool OnInit() override {
    FloorDialog dialog;
    if (options.message) ShowMessage(&dialog);
    dialog.ShowModal();
    return false;
  }
};

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--message")) {
      options.message = true;
    } else if (!std::strcmp(argv[i], "--first") && i + 1 < argc) {
      options.first = argv[++i];
    } else if (!std::strcmp(argv[i], "--press") && i + 1 < argc) {
      options.presses.push_back(argv[++i]);
    } else {
      std::fprintf(stderr, "usage: ui_floor [--first FILE] [--press FILE]... [--message]\n");
      return 2;
    }
  }
  int wxArgc = 1;
  wxApp::SetInstance(new FloorApp);
  if (!wxEntryStart(wxArgc, argv)) {
    std::fprintf(stderr, "ui_floor: cannot open a window (is there a display?)\n");
    return 1;
  }
  wxTheApp->CallOnInit();
  wxTheApp->OnExit();
  wxEntryCleanup();
  return 0;
}
