// The screen probe on Windows (and wine): a tooltip is a window of the tooltip class, a text box
// an edit control that counts its displayed lines itself.
#include <windows.h>
// After windows.h, which it does not include itself.
#include <commctrl.h>
#include <wx/textctrl.h>
#include <wx/window.h>

#include <algorithm>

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
  // Its lines are drawn in its formatting rectangle, down to the client area's bottom edge.
  RECT format;
  SendMessageW(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
  RECT client;
  GetClientRect(edit, &client);
  int height = 0;
  box.GetTextExtent("Xg", nullptr, &height);
  const int bottom = std::min(format.bottom, client.bottom);
  if (height > 0 && (bottom - format.top) % height != 0) {
    shown.bottomCut = height - (bottom - format.top) % height;
  }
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

int LowestInk(wxWindow& control, const wxRect& rect) {
  // What the control draws, as it paints itself into a bitmap (WM_PRINTCLIENT): wine keeps what
  // its windows show in surfaces of their own, which no device context of the screen reads.
  auto* window = static_cast<HWND>(control.GetHandle());
  HDC memory = CreateCompatibleDC(nullptr);
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = rect.width;
  info.bmiHeader.biHeight = -rect.height;  // top-down rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  int lowest = -1;
  if (bitmap) {
    HGDIOBJ previous = SelectObject(memory, bitmap);
    SetViewportOrgEx(memory, -rect.x, -rect.y, nullptr);
    PrintWindow(window, memory, PW_CLIENTONLY);
    SetViewportOrgEx(memory, 0, 0, nullptr);
    GdiFlush();
    const auto* pixels = static_cast<const unsigned char*>(bits);
    for (int y = 0; y < rect.height; ++y) {
      int dark = 0;
      for (int x = 0; x < rect.width; ++x) {
        const unsigned char* p = pixels + (y * rect.width + x) * 4;
        if (p[0] + p[1] + p[2] < 3 * 100) ++dark;
      }
      // A row dark from end to end is no text on its ground (a window not drawn there yet).
      if (dark > 0 && dark < rect.width) lowest = control.ClientToScreen(wxPoint(0, rect.y + y)).y;
    }
    SelectObject(memory, previous);
    DeleteObject(bitmap);
  }
  DeleteDC(memory);
  return lowest;
}

namespace {

BOOL CALLBACK FindShownBox(HWND window, LPARAM found) {
  wchar_t className[16] = {};
  GetClassNameW(window, className, 16);
  if (wcscmp(className, L"#32770") != 0 || !IsWindowVisible(window)) return TRUE;
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

HWND ShownBox() {
  HWND box = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), FindShownBox, reinterpret_cast<LPARAM>(&box));
  return box;
}

BOOL CALLBACK CollectButton(HWND window, LPARAM found) {
  wchar_t className[16] = {};
  GetClassNameW(window, className, 16);
  const LONG kind = GetWindowLongW(window, GWL_STYLE) & BS_TYPEMASK;
  if (_wcsicmp(className, L"Button") == 0 && IsWindowVisible(window) &&
      (kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON)) {
    RECT r;
    GetWindowRect(window, &r);
    reinterpret_cast<std::vector<wxRect>*>(found)->emplace_back(r.left, r.top, r.right - r.left,
                                                                r.bottom - r.top);
  }
  return TRUE;
}

}  // namespace

std::optional<ShownMessageBox> FindMessageBox() {
  HWND box = ShownBox();
  if (!box) return std::nullopt;
  RECT r;
  GetWindowRect(box, &r);
  ShownMessageBox shown{wxRect(r.left, r.top, r.right - r.left, r.bottom - r.top), {}};
  EnumChildWindows(box, CollectButton, reinterpret_cast<LPARAM>(&shown.buttons));
  return shown;
}

void DismissMessageBox() {
  if (HWND box = ShownBox()) PostMessageW(box, WM_COMMAND, IDOK, 0);
}

}  // namespace scornsmith::testing
