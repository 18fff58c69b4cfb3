// Opening the About box over the main window with the program's own name, version and icon.
#include "ui/windows/about_box.h"

#include "scornsmith/build_config.h"
#include "ui/controls/images.h"
#include "ui/windows/about_dialog.h"
#include "ui/windows/main_dialog.h"

namespace scornsmith {

void OpenAboutBox(MainDialog& parent) {
  ShowAbout("Scornsmith", std::string("v") + build::kVersion, MainDialog::Description(),
            ProgramImage(kProgramIcon), &parent);
}

}  // namespace scornsmith
