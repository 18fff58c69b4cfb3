// Extending the window menu on Windows, whose toolkit lets a program do so.
#include <wx/menu.h>
#include <wx/toplevel.h>

#include "ui/platform/window_menu.h"

namespace scornsmith {

bool ExtendWindowMenu(wxTopLevelWindow& window, int commandId, const wxString& text) {
  wxMenu* menu = window.MSWGetSystemMenu();
  if (!menu) return false;
  menu->AppendSeparator();
  menu->Append(commandId, text);
  // Removed after the appends, so that the position never reaches them.
  if (wxMenuItem* maximize = menu->FindItemByPosition(4)) menu->Destroy(maximize);
  return true;
}

}  // namespace scornsmith
