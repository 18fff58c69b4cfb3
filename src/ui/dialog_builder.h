// Builds a dialog template's controls into a window: dialog units become pixels through the
// window's font, controls come out in the template's tab order.
#pragma once

#include <wx/bmpbndl.h>
#include <wx/window.h>

#include <functional>
#include <map>
#include <vector>

#include "ui/dialog_template.h"
#include "ui/up_down_button.h"

class wxTextCtrl;

namespace scornsmith {

// The picture or icon with this number.
using ImageSource = std::function<wxBitmapBundle(int number)>;

class BuiltControls {
 public:
  // The control with this template id; a wx assertion and null when there is none.
  wxWindow* Window(int id) const;
  template <typename T>
  T* Get(int id) const {
    return dynamic_cast<T*>(Window(id));
  }
  // Every control, in the template's order.
  const std::vector<wxWindow*>& InOrder() const { return order; }

 private:
  friend BuiltControls BuildControls(wxWindow*, const DialogTemplate&, const ImageSource&);
  std::map<int, wxWindow*> byId;
  std::vector<wxWindow*> order;
};

// Creates the controls as children of parent. Heights are the larger of the template's and the
// toolkit's smallest usable height, grown about the template's centre line; a drop-down list's
// template height includes its open list, so it gets the toolkit's closed height.
BuiltControls BuildControls(wxWindow* parent, const DialogTemplate& dialog,
                            const ImageSource& images = {});

// Moves the keyboard focus from the control holding it to the next (or previous) control of
// order that can take it now, going round at the ends: Tab and Shift+Tab in the templates'
// order, which is the tab order. Both toolkits would visit a tab control's strip before the
// controls on its page, and GTK walks no read-only text box.
void FocusNextInOrder(const std::vector<wxWindow*>& order, bool forward);

// The template's client size in pixels for window's font.
wxSize TemplateClientSize(wxWindow* window, const DialogTemplate& dialog);

// The wx window style for the template's window styles.
long TemplateWindowStyle(const DialogTemplate& dialog);

// The wx id of a template control id: 1 and 2 are the dialog's OK and Cancel.
int WxId(int templateId);

}  // namespace scornsmith
