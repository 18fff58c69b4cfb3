// Native controls on Windows: an edit control counts its displayed lines itself, and a holder of
// controls leaves the Alt shortcuts to its dialog.
#include <wx/checkbox.h>
#include <wx/clipbrd.h>
#include <wx/display.h>
#include <wx/msgdlg.h>
#include <wx/msw/wrapwin.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

#include "ui/controls/wx_text.h"
#include "ui/platform/native_controls.h"

namespace scornsmith {
namespace {

// The placement waiting for its message box on this thread.
struct PendingPlacement {
  HHOOK hook = nullptr;
  wxWindow* parent = nullptr;
};
thread_local PendingPlacement pending;

void Unhook() {
  if (pending.hook) UnhookWindowsHookEx(pending.hook);
  pending = {};
}

// Once the message box has laid itself out (its WM_INITDIALOG has returned), it knows its size
// and is not drawn yet.
LRESULT CALLBACK OnWindowMessage(int code, WPARAM wParam, LPARAM lParam) {
  const LRESULT result = CallNextHookEx(pending.hook, code, wParam, lParam);
  const auto* message = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
  if (code == HC_ACTION && message->message == WM_INITDIALOG && pending.parent &&
      GetWindow(message->hwnd, GW_OWNER) == pending.parent->GetHWND()) {
    RECT own;
    GetWindowRect(message->hwnd, &own);
    const wxSize size(own.right - own.left, own.bottom - own.top);
    wxRect placed(
        pending.parent->GetScreenRect().GetPosition() + (pending.parent->GetSize() - size) / 2,
        size);
    // Kept on the parent's display, as Windows keeps a centred dialog.
    const int display = wxDisplay::GetFromWindow(pending.parent);
    const wxRect area = wxDisplay(display == wxNOT_FOUND ? 0 : display).GetClientArea();
    placed.x = std::max(area.x, std::min(placed.x, area.GetRight() + 1 - size.x));
    placed.y = std::max(area.y, std::min(placed.y, area.GetBottom() + 1 - size.y));
    SetWindowPos(message->hwnd, nullptr, placed.x, placed.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    Unhook();
  }
  return result;
}

}  // namespace

MessageBoxPlacement::MessageBoxPlacement(wxWindow* parent) {
  Unhook();
  if (!parent) return;
  pending.parent = parent;
  pending.hook =
      SetWindowsHookExW(WH_CALLWNDPROCRET, OnWindowMessage, nullptr, GetCurrentThreadId());
}

MessageBoxPlacement::~MessageBoxPlacement() { Unhook(); }

void ShowInTextBox(wxTextCtrl& box, std::string_view text) {
  // Kept from one text to the next: 32,767 insults take megabytes as wide characters, and fresh
  // memory of that size costs more to fault in than the conversion itself.
  static wxString shown;
  DisplayText(text, shown);
  box.ChangeValue(shown);
}

void ScrollToLastLines(wxTextCtrl& box, int keep) {
  // GetNumberOfLines is EM_GETLINECOUNT there, which counts wrapped lines as shown, and so do
  // the rows of positions.
  const long first = box.GetNumberOfLines() - keep;
  if (first <= 0) return;
  // ScrollLines sends a WM_VSCROLL for each line, and a shown box takes milliseconds over each:
  // seconds for a thousand lines. ShowPosition scrolls by any number of lines at once
  // (EM_LINESCROLL), but may stop where the last line reaches the bottom edge; the few lines
  // left, if the control lets them go further, go one by one. The scroll position of an edit
  // control is its first shown line.
  box.ShowPosition(box.XYToPosition(0, first));
  const long left = first - box.GetScrollPos(wxVERTICAL);
  if (left > 0) box.ScrollLines(static_cast<int>(left));
}

// An edit control's scroll bar stays on the screen by itself.
void KeepScrollBarShown(wxTextCtrl&) {}

// An edit control keeps margins of its own between its text and its frame.
void PadText(wxTextCtrl&) {}

// An edit control's formatting rectangle holds whole lines: it draws no line in part.
void EndOnWholeLine(wxTextCtrl&) {}

namespace {

// How far below the control's top edge the baseline of its first text line lies; -1 when the
// control is no edit or static text.
int TextBaseline(const wxWindow& control) {
  auto* window = static_cast<HWND>(control.GetHandle());
  int height = 0;
  int descent = 0;
  control.GetTextExtent("Xg", nullptr, &height, &descent);
  const int ascent = height - descent;
  // The client area's top, below the frame of an edit, from the window's top edge.
  RECT outer;
  GetWindowRect(window, &outer);
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  const int top = origin.y - outer.top;
  wchar_t kind[16] = {};
  GetClassNameW(window, kind, 16);
  if (lstrcmpiW(kind, L"Edit") == 0) {
    // The first line stands at the top of the formatting rectangle.
    RECT format;
    SendMessageW(window, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    return top + format.top + ascent;
  }
  if (lstrcmpiW(kind, L"Static") == 0) {
    RECT client;
    GetClientRect(window, &client);
    const bool centred = (GetWindowLongW(window, GWL_STYLE) & SS_CENTERIMAGE) != 0;
    return top + (centred ? (client.bottom - height) / 2 : 0) + ascent;
  }
  return -1;
}

}  // namespace

void AlignLabelWithField(wxStaticText& label, const wxWindow& field) {
  const int own = TextBaseline(label);
  const int wanted = TextBaseline(field);
  if (own < 0 || wanted < 0) return;
  label.Move(label.GetPosition().x, field.GetPosition().y + wanted - own);
}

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

namespace {

// The system's message box, as a Windows program shows its messages: wx's own would be a task
// dialog, whose OK button wine stretches across the whole box.
class SystemMessageBox : public wxMessageDialog {
 public:
  using wxMessageDialog::wxMessageDialog;

  int ShowModal() override {
    wxWindow* owner = GetParentForModalDialog();
    MessageBoxW(owner ? static_cast<HWND>(owner->GetHandle()) : nullptr, GetMessage().wc_str(),
                GetCaption().wc_str(),
                MB_OK | MB_ICONEXCLAMATION | (owner ? MB_APPLMODAL : MB_TASKMODAL));
    return wxID_OK;
  }
};

}  // namespace

std::unique_ptr<wxDialog> MakeMessageBox(wxWindow* parent, const wxString& text,
                                         const wxString& caption) {
  return std::make_unique<SystemMessageBox>(parent, text, caption, wxOK | wxICON_EXCLAMATION);
}

void KeepClipboardContents() { wxTheClipboard->Flush(); }

}  // namespace scornsmith
