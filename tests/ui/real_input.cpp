// Real input through xdotool, on the X server below both toolkits: run straight on Linux, and
// through a shell of the host system under wine.
#include "real_input.h"

#include <wx/window.h>

#ifdef _WIN32
#include <process.h>
#include <windows.h>
#else
#include <sys/wait.h>
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "window_test.h"

namespace scornsmith::testing {
namespace {

#ifdef _WIN32
// Runs a command of the Unix system below wine and returns its exit status. wine starts a Unix
// program without a handle to wait on, so the shell it runs leaves the status in a file.
int RunOnHost(const std::string& command) {
  static int runs = 0;
  const std::string name = "/tmp/scornsmith-input-" + std::to_string(GetCurrentProcessId()) + "-" +
                           std::to_string(++runs);
  std::string windowsName = "Z:" + name;
  std::replace(windowsName.begin(), windowsName.end(), '/', '\\');
  const std::string script =
      "\"" + command + "; echo $? >" + name + ".tmp && mv " + name + ".tmp " + name + "\"";
  if (_spawnl(_P_NOWAIT, "Z:\\bin\\sh", "sh", "-c", script.c_str(), nullptr) == -1) return -1;
  for (int i = 0; i < 2000; ++i) {
    std::ifstream status(windowsName);
    int code = 0;
    if (status >> code) {
      status.close();
      std::remove(windowsName.c_str());
      return code;
    }
    Sleep(5);
  }
  return -1;
}
#else
int RunOnHost(const std::string& command) {
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
#endif

// xdotool returns once the X server has the events; the program then reads them.
void Xdotool(const std::string& arguments) {
  const std::string command = "xdotool " + arguments + " >/dev/null 2>&1";
  EXPECT_EQ(RunOnHost(command), 0) << command;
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
  static const bool available =
      std::getenv("DISPLAY") && RunOnHost("xdotool getmouselocation >/dev/null 2>&1") == 0;
  return available;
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
