// Accessibility on Windows: the native controls give screen readers their own texts (a check
// box's text, a button's caption), and a message box is the system's own alert. The names the
// texts do not give are left to the desktop's defaults there.
#include <wx/window.h>

#include "ui/accessibility.h"

namespace scornsmith {

void SetAccessibleName(wxWindow&, const wxString&, AccessibleRole) {}
void SetLabels(wxWindow&, const std::vector<wxWindow*>&) {}
void SetLabelOfNothing(wxWindow&) {}
void TakeNoFocus(wxWindow&) {}
void MarkAsAlert(wxWindow&, const wxString&) {}

}  // namespace scornsmith
