/*
 * Remembers tip texts so that tips switched off can return.
 */
#include "ui/tooltip_table.h"

#include <wx/window.h>

namespace scornsmith {

void TooltipTable::Add(wxWindow* control, const wxString& text) {
  if (!control) return;
  tools.emplace_back(control, text);
  // A tip added while off waits in the table for Activate(true).
  if (active) control->SetToolTip(text);
}

void TooltipTable::Activate(bool on) {
  active = on;
  for (auto& [control, text] : tools) {
    if (on) {
      control->SetToolTip(text);
    } else {
      control->UnsetToolTip();
    }
  }
}

}  // namespace scornsmith
