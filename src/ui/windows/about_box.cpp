// Opening the About box over the main window with the program's own name, version and icon.
#include "ui/windows/about_box.h"

#include "app/texts.h"
#include "ui/controls/images.h"
#include "ui/windows/about_dialog.h"
#include "ui/windows/main_dialog.h"

namespace scornsmith {

void OpenAboutBox(MainDialog& parent) {
  ShowAbout(kProgramTitle, ProgramVersion(), AboutDescription(), ProgramImage(kProgramIcon),
            &parent);
}

}  // namespace scornsmith
