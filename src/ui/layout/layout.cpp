// Placing a control at its box of the layout table, in pixels of the dialog's font.
#include "ui/layout/layout.h"

#include <wx/window.h>

namespace scornsmith::layout {

wxRect ToPixels(const wxWindow& window, Box box) {
  return {window.ConvertDialogToPixels(wxPoint(box.x, box.y)),
          window.ConvertDialogToPixels(wxSize(box.width, box.height))};
}

wxSize ToPixels(const wxWindow& window, Size size) {
  return window.ConvertDialogToPixels(wxSize(size.width, size.height));
}

void Place(wxWindow& control, Box box, Fit fit, wxPoint origin) {
  wxRect rect = ToPixels(control, box);
  rect.Offset(-origin);
  if (fit == Fit::closedList) rect.height = control.GetBestSize().y;
  const bool growsHigh = fit != Fit::asBoxed && fit != Fit::closedList;
  const bool growsWide =
      fit == Fit::textCentred || fit == Fit::textLeftAligned || fit == Fit::textRightAligned;
  // Only a control that may grow needs its best size, which costs the toolkit a measuring pass.
  const wxSize best = growsHigh ? control.GetBestSize() : wxSize();
  if (growsHigh && best.y > rect.height) {
    rect.y -= (best.y - rect.height) / 2;
    rect.height = best.y;
  }
  if (growsWide && (best.x > rect.width || fit == Fit::textRightAligned)) {
    const int extra = best.x - rect.width;
    if (fit == Fit::textRightAligned) {
      rect.x -= extra;
    } else if (fit == Fit::textCentred) {
      rect.x -= extra / 2;
    }
    rect.width = best.x;
  }
  control.SetSize(rect);
}

void ShareRow(wxWindow& control, const wxWindow& reference) {
  const wxRect row = reference.GetRect();
  control.SetSize(control.GetPosition().x, row.y, control.GetSize().x, row.height);
}

}  // namespace scornsmith::layout
