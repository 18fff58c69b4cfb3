// The application object: runs the main window modally.
#include "ui/windows/main_app.h"

#include "settings/profile_settings.h"
#include "ui/windows/about_box.h"
#include "ui/windows/main_dialog.h"

namespace scornsmith {

bool MainApp::OnInit() {
  if (!wxApp::OnInit()) return false;
  return InitInstance();
}

bool MainApp::InitInstance() {
  {
    MainDialog dialog(ProgramSettings());
    dialog.SetAboutOpener(OpenAboutBox);
    SetTopWindow(&dialog);
    dialog.DoModal();
    SetTopWindow(nullptr);
  }
  return false;
}

}  // namespace scornsmith
