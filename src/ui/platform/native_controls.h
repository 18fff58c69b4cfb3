// What the windows need of the toolkit's native controls beyond wxWidgets' portable calls. One
// implementation per toolkit, chosen by the build: native_controls_gtk.cpp and
// native_controls_msw.cpp, and the holder of controls that leaves the Alt shortcuts to the
// dialog in leaves_shortcuts_gtk.h and leaves_shortcuts_msw.h.
#pragma once

#include <wx/defs.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <memory>
#include <string_view>

#include "ui_toolkit/leaves_shortcuts.h"

class wxCheckBox;
class wxDialog;
class wxNotebook;
class wxStaticBox;
class wxStaticText;
class wxTextCtrl;
class wxWindow;

namespace scornsmith {

// Puts a shown text (Windows-1252, CR LF line breaks) into a multi-line box in its DisplayText
// form, as ChangeValue does: no text event, the box not marked modified, the insertion point at
// the start. It takes one pass from the text to the toolkit's own string.
void ShowInTextBox(wxTextCtrl& box, std::string_view text);

// Scrolls a multi-line box, now showing its first line, down by its number of displayed lines
// minus keep: a wrapped line counts once for every line it takes on the screen, and the empty
// line after a final line break counts as one. The first shown line then starts at the top
// edge. Where the box has not been laid out yet, this happens once it is.
void ScrollToLastLines(wxTextCtrl& box, int keep);

// Keeps a multi-line box's scroll bar on the screen, so that a text longer than the box says so;
// GTK otherwise shows it only while the pointer moves over the box.
void KeepScrollBarShown(wxTextCtrl& box);

// Gives a multi-line box the room between its text and its frame that the system's own text
// boxes have: GTK's text view has none of its own (its dialogs give their text views margins),
// an edit control keeps its own.
void PadText(wxTextCtrl& box);

// Makes a multi-line box end on its last whole line once its text is laid out, as an edit
// control's formatting rectangle does: the box loses the part of a line it could show only in
// part.
void EndOnWholeLine(wxTextCtrl& box);

// Moves a label beside a field up or down so that its text stands on the field's baseline,
// however tall the toolkit made the field: on GTK the label takes the field's height and centres
// its line in it, as the field does; on Windows it moves to the line of the edit's formatting
// rectangle.
void AlignLabelWithField(wxStaticText& label, const wxWindow& field);

// A check box with its text on the left of the box, one control as a Windows check box is:
// the text is the box's name, and a click on it toggles the box.
wxCheckBox* MakeLeftTextCheckBox(wxWindow* parent, int id, const wxString& text, const wxPoint& pos,
                                 const wxSize& size);

// Where the group box's children stand, relative to its corner: GTK puts them in an area below
// the box's label and inside its frame, Windows relative to the corner itself.
wxPoint GroupBoxOrigin(const wxStaticBox& box);

// A message box with text, caption, an OK button and the exclamation icon: the system's own on
// Windows (MessageBox), centred on its parent as Windows places a program's own message boxes;
// the generic one on GTK, whose own no longer draws its icon.
std::unique_ptr<wxDialog> MakeMessageBox(wxWindow* parent, const wxString& text,
                                         const wxString& caption);

// Hands the clipboard's contents over to the system, so that they outlive the program: Windows
// keeps them only then; on GTK it would block for seconds waiting for a clipboard manager, and
// nothing is done.
void KeepClipboardContents();

// Shows the tab control's tooltip over its tab strip only, not over the controls on its pages
// that have none of their own (the text box).
void ConfineTooltipToTabStrip(wxNotebook& tabs);

// While it lives, the next message box the thread opens over parent stands centred on it, as
// Windows places a program's own message boxes: wine's task dialog centres only the first one of
// a process and leaves every later one at its parent's top-left corner.
class MessageBoxPlacement {
 public:
  explicit MessageBoxPlacement(wxWindow* parent);
  // Not trivial on Windows, where it takes the placement back if no box came.
  ~MessageBoxPlacement();  // NOLINT(performance-trivially-destructible)
  MessageBoxPlacement(const MessageBoxPlacement&) = delete;
  MessageBoxPlacement& operator=(const MessageBoxPlacement&) = delete;
};

}  // namespace scornsmith
