// The window menu on GTK belongs to the window manager: a program cannot extend it.
#include "ui/platform/window_menu.h"

namespace scornsmith {

bool ExtendWindowMenu(wxTopLevelWindow&, int, const wxString&) { return false; }

}  // namespace scornsmith
