// Switching one window's tooltips on and off through its table of (control, text).
#include "ui/controls/tooltip_table.h"

#include <wx/window.h>

namespace scornsmith {

void TooltipTable::Add(wxWindow* control, const wxString& text) {
  if (!control) return;
  tools.emplace_back(control, text);
  if (active) control->SetToolTip(text);
}

void TooltipTable::Remove(const wxWindow* container) {
  std::erase_if(tools, [container](const auto& tool) {
    for (const wxWindow* w = tool.first; w; w = w->GetParent()) {
      if (w == container) return true;
    }
    return false;
  });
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
