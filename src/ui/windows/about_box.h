// Opens the About box over the main window with the program's name, version and description.
#pragma once

namespace scornsmith {

class MainDialog;

void OpenAboutBox(MainDialog& parent);

}  // namespace scornsmith
