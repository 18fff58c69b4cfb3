/*
 * Shows the modal About box over the given parent, with "v" put before the version number.
 */
#include "ui/about_box.h"

#include "scornsmith/build_config.h"
#include "ui/about_dialog.h"
#include "ui/images.h"
#include "ui/main_dialog.h"

namespace scornsmith {

void OpenAboutBox(MainDialog& parent) {
  ShowAbout("Scornsmith", std::string("v") + build::kVersion, MainDialog::Description(),
            ProgramImage(kProgramIcon), &parent);
}

}  // namespace scornsmith
