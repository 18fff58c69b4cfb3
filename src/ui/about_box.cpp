#include "ui/about_box.h"

#include "scornsmith/build_config.h"
#include "ui/images.h"
#include "ui/main_dialog.h"

#if __has_include("ui/about_dialog.h")
#include "ui/about_dialog.h"
#define SCORNSMITH_HAVE_ABOUT_DIALOG 1
#endif

namespace scornsmith {

void OpenAboutBox([[maybe_unused]] MainDialog& parent) {
#ifdef SCORNSMITH_HAVE_ABOUT_DIALOG
  ShowAbout("Scornsmith", std::string("v") + build::kVersion, MainDialog::Description(),
            ProgramImage(kProgramIcon), &parent);
#endif
}

}  // namespace scornsmith
