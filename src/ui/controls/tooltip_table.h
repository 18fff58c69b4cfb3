// One window's tooltips as a table of (control, text), switched on and off for that window
// alone: the toolkit's global switch does nothing on GTK and acts on every window on Windows.
#pragma once

#include <wx/string.h>

#include <utility>
#include <vector>

class wxWindow;

namespace scornsmith {

class TooltipTable {
 public:
  void Add(wxWindow* control, const wxString& text);
  // Forgets the tips of container's controls, before the container goes.
  void Remove(const wxWindow* container);
  // Puts every control's tip on (shown on hover) or takes it off.
  void Activate(bool on);
  bool Active() const { return active; }
  std::size_t Size() const { return tools.size(); }

 private:
  std::vector<std::pair<wxWindow*, wxString>> tools;
  bool active = false;
};

}  // namespace scornsmith
