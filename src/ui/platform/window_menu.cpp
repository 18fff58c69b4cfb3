// Extending the window menu where the toolkit lets a program do so (Windows only).
#include "ui/platform/window_menu.h"

#include <wx/menu.h>
#include <wx/toplevel.h>

namespace scornsmith {

#ifdef __WXMSW__
bool ExtendWindowMenu(wxTopLevelWindow& window, int commandId, const wxString& text) {
  wxMenu* menu = window.MSWGetSystemMenu();
  if (!menu) return false;
  menu->AppendSeparator();
  menu->Append(commandId, text);
  // Removed after the appends, so that the position never reaches them.
  if (wxMenuItem* maximize = menu->FindItemByPosition(4)) menu->Destroy(maximize);
  return true;
}
#else
bool ExtendWindowMenu(wxTopLevelWindow&, int, const wxString&) { return false; }
#endif

}  // namespace scornsmith
