// What the screen shows that wxWidgets cannot report, read from the toolkit: the tooltip on
// display and where a text box's view stands. One implementation per toolkit.
#pragma once

#include <wx/gdicmn.h>

#include <optional>
#include <string>
#include <vector>

class wxTextCtrl;
class wxWindow;

namespace scornsmith::testing {

// The text of the tooltip now on the screen; empty when none is shown.
std::string ShownTooltip();

struct ShownLines {
  int total = 0;      // lines the text takes on the screen, wrapped lines counted as shown
  int top = 0;        // the line at the box's top edge, counted from 0
  int cutOff = 0;     // pixels of that line above the edge: 0 when the view starts on a line
  int bottomCut = 0;  // pixels of the last line the box shows in part below its bottom edge: 0
                      // when the box ends on a whole line
};
ShownLines LinesShown(wxTextCtrl& box);

// The lowest screen row of the part inside of control (in its client coordinates) that holds dark
// pixels on a light ground, as a text's ink is, read from what the control drew: the baseline of
// a text without descenders. -1 when there is none.
int LowestInk(wxWindow& control, const wxRect& inside);

// A message box the program shows, on the screen: its frame and its push buttons.
struct ShownMessageBox {
  wxRect box;
  std::vector<wxRect> buttons;
};
std::optional<ShownMessageBox> FindMessageBox();
// Closes the message box FindMessageBox found, as its OK button does.
void DismissMessageBox();

// The control of candidates that holds the keyboard focus of window, itself or in a part of it
// (a drop-down list's button, which wx does not report); null when none does.
wxWindow* HoldingFocus(wxWindow& window, const std::vector<wxWindow*>& candidates);

// One object of the accessibility tree, as a screen reader gets it.
struct AccessibleNode {
  int depth = 0;
  std::string role;  // "push button", "check box", "text", ...
  std::string name;
  bool focusable = false;
  bool showing = false;
  std::vector<std::string> labelledBy;  // names of the objects that label this one
  std::vector<std::string> labelFor;    // names (or roles, when nameless) of those it labels
};
// The accessible objects of a top-level window, depth first.
std::vector<AccessibleNode> AccessibleTree(wxWindow& window);
// The role and name of the object with the keyboard focus in window; empty when none has it.
std::string FocusedObject(wxWindow& window);

}  // namespace scornsmith::testing
