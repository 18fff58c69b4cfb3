// The application object: installs the message reporter and runs the main window modally.
#include "ui/windows/main_app.h"

#include "data/insult_data.h"
#include "settings/profile_settings.h"
#include "ui/platform/platform.h"
#include "ui/windows/about_box.h"
#include "ui/windows/main_dialog.h"

namespace scornsmith {
namespace {

void ReportInMessageBox(const std::string& message) {
  CurrentPlatform().ShowMessage(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, message);
}

}  // namespace

bool MainApp::OnInit() {
  if (!wxApp::OnInit()) return false;
  return InitInstance();
}

bool MainApp::InitInstance() {
  SetMessageReporter(ReportInMessageBox);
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
