// Input as a person's mouse and keyboard give it: events made by the X server's test extension
// (through xdotool), which reach whatever window the server and the toolkit find under the
// pointer or holding the keyboard focus, not a window chosen by the test.
#pragma once

#include <wx/gdicmn.h>

#include <string>

class wxWindow;

namespace scornsmith::testing {

// Whether real input can be made here (xdotool runs against the display).
bool RealInputAvailable();
// Moves the pointer onto a point of control, its centre unless given.
void PointAt(wxWindow* control, wxPoint at = wxDefaultPosition);
// Moves the pointer off every window of the program.
void PointAway();
// Presses and releases a mouse button (1 left, 3 right) at a point of control.
void ClickAt(wxWindow* control, wxPoint at = wxDefaultPosition, int button = 1);
// Holds the left button down from one point of control to another.
void DragAcross(wxWindow* control, wxPoint from, wxPoint to);
// Turns the mouse wheel over control, notches towards the user (scrolling down).
void TurnWheel(wxWindow* control, int notches);
// Types keys by their X names, separated by blanks: "Tab", "shift+Tab", "alt+a".
void PressKeys(const std::string& keys);

}  // namespace scornsmith::testing
