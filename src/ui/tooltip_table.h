// One window's tooltips as a table of (control, text), switched on and off for that window
// alone: the toolkit's global switch does nothing on GTK and acts on every window on Windows.
#pragma once

#include <wx/string.h>

#include <span>
#include <utility>
#include <vector>

class wxWindow;

namespace scornsmith {

class TooltipTable {
 public:
  // One control's tip, the control named by its id in a window's template.
  struct Tip {
    int id;
    const char* text;
  };

  void Add(wxWindow* control, const wxString& text);
  // Adds each tip to the control that control(tip.id) finds; a missing control is skipped.
  template <typename Lookup>
  void Add(std::span<const Tip> tips, Lookup control) {
    for (const Tip& tip : tips) Add(control(tip.id), wxString::FromUTF8(tip.text));
  }
  // Puts every control's tip on (shown on hover) or takes it off.
  void Activate(bool on);
  bool Active() const { return active; }
  std::size_t Size() const { return tools.size(); }

 private:
  std::vector<std::pair<wxWindow*, wxString>> tools;
  bool active = false;
};

}  // namespace scornsmith
