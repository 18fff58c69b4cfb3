// Native controls on Windows: an edit control counts its displayed lines itself, and a holder of
// controls leaves the Alt shortcuts to its dialog.
#include <wx/checkbox.h>
#include <wx/msw/wrapwin.h>
#include <wx/textctrl.h>

#include "ui/controls/wx_text.h"
#include "ui/platform/native_controls.h"

namespace scornsmith {

void ShowInTextBox(wxTextCtrl& box, std::string_view text) {
  // Kept from one text to the next: 32,767 insults take megabytes as wide characters, and fresh
  // memory of that size costs more to fault in than the conversion itself.
  static wxString shown;
  DisplayText(text, shown);
  box.ChangeValue(shown);
}

void ScrollToLastLines(wxTextCtrl& box, int keep) {
  // GetNumberOfLines is EM_GETLINECOUNT there, which counts wrapped lines as shown.
  const int lines = box.GetNumberOfLines() - keep;
  if (lines > 0) box.ScrollLines(lines);
}

// An edit control's scroll bar stays on the screen by itself.
void KeepScrollBarShown(wxTextCtrl&) {}

wxCheckBox* MakeLeftTextCheckBox(wxWindow* parent, int id, const wxString& text, const wxPoint& pos,
                                 const wxSize& size) {
  // BS_LEFTTEXT: the native check box draws its text on the left itself.
  return new wxCheckBox(parent, id, text, pos, size, wxALIGN_RIGHT);
}

// A Windows tooltip belongs to the tab control's own window, which its pages' windows cover.
void ConfineTooltipToTabStrip(wxNotebook&) {}

wxPoint GroupBoxOrigin(const wxStaticBox&) { return {0, 0}; }

// The character message that TranslateMessage makes of a key pressed with Alt.
bool IsMnemonicKey(const WXMSG* message) { return message->message == WM_SYSCHAR; }

}  // namespace scornsmith
