// A read-only multi-line text box that is a tab stop, so that the keyboard can scroll and select
// in it: GTK's wx leaves a read-only text out of the Tab walk.
#pragma once

#include <wx/textctrl.h>

namespace scornsmith {

class ReadOnlyText : public wxTextCtrl {
 public:
  explicit ReadOnlyText(wxWindow* parent)
      : wxTextCtrl(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                   wxTE_MULTILINE | wxTE_WORDWRAP | wxTE_READONLY) {}
  bool AcceptsFocusFromKeyboard() const override { return IsShownOnScreen() && IsEnabled(); }
};

}  // namespace scornsmith
