// The desktop program's entry point: starts the toolkit, runs MainApp, and ends with status 0
// once the main window has closed.
#include <wx/app.h>

#include <cstdio>

#include "ui/main_app.h"

int main(int argc, char** argv) {
  wxApp::SetInstance(new scornsmith::MainApp);
  if (!wxEntryStart(argc, argv)) {
    std::fprintf(stderr, "scornsmith: cannot open a window (is there a display?)\n");
    return 1;
  }
  wxTheApp->CallOnInit();
  wxTheApp->OnExit();
  wxEntryCleanup();
  return 0;
}
