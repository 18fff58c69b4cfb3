// The screen probe on Windows (and wine): a tooltip is a window of the tooltip class, a text box
// an edit control that counts its displayed lines itself.
#include <windows.h>
// After windows.h, which it does not include itself.
#include <commctrl.h>
#include <wx/textctrl.h>
#include <wx/window.h>

#include "screen_probe.h"

namespace scornsmith::testing {
namespace {

BOOL CALLBACK CollectShownTip(HWND window, LPARAM found) {
  wchar_t className[64] = {};
  GetClassNameW(window, className, 64);
  if (wcscmp(className, TOOLTIPS_CLASSW) != 0 || !IsWindowVisible(window)) return TRUE;
  TOOLINFOW tool = {};
  tool.cbSize = sizeof tool;
  wchar_t text[512] = {};
  tool.lpszText = text;
  if (!SendMessageW(window, TTM_GETCURRENTTOOLW, 0, reinterpret_cast<LPARAM>(&tool))) return TRUE;
  tool.lpszText = text;
  SendMessageW(window, TTM_GETTEXTW, 512, reinterpret_cast<LPARAM>(&tool));
  *reinterpret_cast<std::string*>(found) = wxString(text).ToStdString(wxConvUTF8);
  return FALSE;
}

}  // namespace

std::string ShownTooltip() {
  std::string text;
  EnumThreadWindows(GetCurrentThreadId(), CollectShownTip, reinterpret_cast<LPARAM>(&text));
  return text;
}

ShownLines LinesShown(wxTextCtrl& box) {
  auto* edit = static_cast<HWND>(box.GetHandle());
  ShownLines shown;
  shown.total = static_cast<int>(SendMessageW(edit, EM_GETLINECOUNT, 0, 0));
  shown.top = static_cast<int>(SendMessageW(edit, EM_GETFIRSTVISIBLELINE, 0, 0));
  // An edit control scrolls by whole lines.
  shown.cutOff = 0;
  return shown;
}

wxWindow* HoldingFocus(wxWindow&, const std::vector<wxWindow*>& candidates) {
  for (wxWindow* focus = wxWindow::FindFocus(); focus; focus = focus->GetParent()) {
    for (wxWindow* candidate : candidates) {
      if (candidate == focus) return candidate;
    }
  }
  return nullptr;
}

}  // namespace scornsmith::testing
