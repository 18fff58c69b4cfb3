// What the screen shows that wxWidgets cannot report, read from the toolkit: the tooltip on
// display and where a text box's view stands. One implementation per toolkit.
#pragma once

#include <string>

class wxTextCtrl;

namespace scornsmith::testing {

// The text of the tooltip now on the screen; empty when none is shown.
std::string ShownTooltip();

struct ShownLines {
  int total = 0;   // lines the text takes on the screen, wrapped lines counted as shown
  int top = 0;     // the line at the box's top edge, counted from 0
  int cutOff = 0;  // pixels of that line above the edge: 0 when the view starts on a line
};
ShownLines LinesShown(wxTextCtrl& box);

}  // namespace scornsmith::testing
