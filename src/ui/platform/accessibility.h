// What screen readers are told about the windows' controls beyond what the controls' own texts
// say. One implementation per toolkit, chosen by the build: accessibility_gtk.cpp (ATK, which
// AT-SPI passes on), accessibility_msw.cpp.
#pragma once

#include <wx/string.h>

#include <vector>

class wxWindow;

namespace scornsmith {

enum class AccessibleRole { Unchanged, SpinButton, Alert };

// Names a control, and the part of it that takes the focus where that is another object (a
// list's button, the view inside a text box's scroll frame), and gives it a role.
void SetAccessibleName(wxWindow& control, const wxString& name,
                       AccessibleRole role = AccessibleRole::Unchanged);
// These labels, and no others, name control; each of them names control alone.
void SetLabels(wxWindow& control, const std::vector<wxWindow*>& labels);
// The label names no control (the toolkit pairs a label with the control after it).
void SetLabelOfNothing(wxWindow& label);
// The window takes no keyboard focus: a container with nothing of its own to say.
void TakeNoFocus(wxWindow& window);
// A message box is an alert whose whole message is one text, however many lines it shows.
void MarkAsAlert(wxWindow& box, const wxString& message);

}  // namespace scornsmith
