// The window menu (the title bar's menu) where the desktop lets a program add to it, which only
// Windows does; elsewhere the program offers its commands another way.
#pragma once

#include <wx/string.h>

class wxTopLevelWindow;

namespace scornsmith {

// Appends a separator and an item sending commandId as a menu command, then removes the
// Maximize entry (position 4 of the standard menu). False where the window menu belongs to the
// window manager.
bool ExtendWindowMenu(wxTopLevelWindow& window, int commandId, const wxString& text);

}  // namespace scornsmith
