// The application object: runs the main window modally and ends the program when it closes.
#pragma once

#include <wx/app.h>

namespace scornsmith {

class MainApp : public wxApp {
 public:
  bool OnInit() override;
  // Runs the whole program; false, so that no message loop of the toolkit's own follows.
  bool InitInstance();
};

}  // namespace scornsmith
