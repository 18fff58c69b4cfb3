#include "real_input.h"

#include <wx/window.h>

#include <cstdlib>
#include <string>

#include "window_test.h"

namespace scornsmith::testing {
namespace {

// xdotool returns once the X server has the events; the program then reads them.
void Xdotool(const std::string& arguments) {
  const std::string command = "xdotool " + arguments + " >/dev/null 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  Pump();
}

std::string Screen(wxWindow* control, wxPoint at) {
  if (at == wxDefaultPosition)
    at = wxPoint(control->GetClientSize().x / 2, control->GetClientSize().y / 2);
  const wxPoint screen = control->ClientToScreen(at);
  return std::to_string(screen.x) + " " + std::to_string(screen.y);
}

}  // namespace

bool RealInputAvailable() {
  return std::getenv("DISPLAY") && std::system("xdotool getmouselocation >/dev/null 2>&1") == 0;
}

void PointAt(wxWindow* control, wxPoint at) { Xdotool("mousemove " + Screen(control, at)); }

void PointAway() { Xdotool("mousemove 0 0"); }

void ClickAt(wxWindow* control, wxPoint at, int button) {
  Xdotool("mousemove " + Screen(control, at) + " click " + std::to_string(button));
}

void DragAcross(wxWindow* control, wxPoint from, wxPoint to) {
  Xdotool("mousemove " + Screen(control, from) + " mousedown 1");
  Xdotool("mousemove " + Screen(control, to) + " mouseup 1");
}

void TurnWheel(wxWindow* control, int notches) {
  Xdotool("mousemove " + Screen(control, wxDefaultPosition) + " click --repeat " +
          std::to_string(notches) + " --delay 30 5");
}

void PressKeys(const std::string& keys) { Xdotool("key --delay 30 " + keys); }

}  // namespace scornsmith::testing
