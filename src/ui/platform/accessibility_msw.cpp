// Accessibility on Windows: screen readers ask each window for its accessible object (MSAA);
// wx answers with the window's wxAccessible where it has one, and otherwise, or for whatever
// that object leaves unanswered, with the system's own object of the native control. The native
// controls say their own texts (a check box's text, a button's caption); an edit or a list
// without one takes the name of the label before it.
#include <wx/access.h>
#include <wx/window.h>

#include "ui/platform/accessibility.h"

namespace scornsmith {
namespace {

// A control's own name and role; all else (its value, its state, its parts, such as the tabs
// of a tab control) comes from the native control.
class NamedControl : public wxAccessible {
 public:
  NamedControl(wxWindow* control, const wxString& name, AccessibleRole role)
      : wxAccessible(control), name(name), role(role) {}

  void Rename(const wxString& newName, AccessibleRole newRole) {
    name = newName;
    role = newRole;
  }

  wxAccStatus GetName(int childId, wxString* answer) override {
    if (childId != wxACC_SELF) return wxACC_NOT_IMPLEMENTED;
    *answer = name;
    return wxACC_OK;
  }

  wxAccStatus GetRole(int childId, wxAccRole* answer) override {
    if (childId != wxACC_SELF) return wxACC_NOT_IMPLEMENTED;
    switch (role) {
      case AccessibleRole::SpinButton:
        *answer = wxROLE_SYSTEM_SPINBUTTON;
        return wxACC_OK;
      case AccessibleRole::Alert:
        *answer = wxROLE_SYSTEM_ALERT;
        return wxACC_OK;
      case AccessibleRole::Unchanged:
        break;
    }
    return wxACC_NOT_IMPLEMENTED;
  }

 private:
  wxString name;
  AccessibleRole role;
};

}  // namespace

void SetAccessibleName(wxWindow& control, const wxString& name, AccessibleRole role) {
  // A picture is renamed whenever the tab changes: the object a screen reader may hold stays.
  if (auto* named = dynamic_cast<NamedControl*>(control.GetAccessible())) {
    named->Rename(name, role);
  } else {
    control.SetAccessible(new NamedControl(&control, name, role));
  }
}

// Each control that has labels here has its name too, which a screen reader reads before any
// label's; the label next to it no longer counts.
void SetLabels(wxWindow&, const std::vector<wxWindow*>&) {}
// A label names only a nameless edit or list right after it, and every such control is named.
void SetLabelOfNothing(wxWindow&) {}
// The windows given here already take no focus: the up-down arrows refuse it, and a tab page
// hands it on to its controls (an empty page is hidden).
void TakeNoFocus(wxWindow&) {}
// The message box is the system's own, which screen readers read as an alert with its text.
void MarkAsAlert(wxWindow&, const wxString&) {}

}  // namespace scornsmith
