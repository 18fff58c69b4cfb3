// Placing a control at its box of the layout table, in pixels of the dialog's font.
#include "ui/layout/layout.h"

#include <wx/font.h>
#include <wx/math.h>
#include <wx/toplevel.h>
#include <wx/window.h>

namespace scornsmith::layout {

namespace {

// The dialog-unit base of window's dialog, its font's average character width and height, as
// the toolkit's conversion uses it: measured once per dialog and font, where the toolkit
// measures the font's letters anew at every conversion of a window with a font of its own.
wxSize UnitBase(const wxWindow& window) {
  struct Measured {
    const wxWindow* dialog = nullptr;
    wxFont font;
    wxSize base;
  };
  static Measured last;
  const wxWindow* dialog = wxGetTopLevelParent(const_cast<wxWindow*>(&window));
  const wxFont font = dialog ? dialog->GetFont() : wxNullFont;
  if (!dialog || dialog != last.dialog || font != last.font) {
    // A thousand characters convert exactly: the base is whole pixels.
    const wxPoint thousand = window.ConvertDialogToPixels(wxPoint(4000, 8000));
    last = {dialog, font, wxSize(thousand.x / 1000, thousand.y / 1000)};
  }
  return last.base;
}

// As the toolkit rounds a conversion (the base over 4 or 8 is exact in binary).
int Scaled(int units, int base, int perBase) {
  return wxRound(units * (static_cast<double>(base) / perBase));
}

}  // namespace

wxRect ToPixels(const wxWindow& window, Box box) {
  const wxSize base = UnitBase(window);
  return {Scaled(box.x, base.x, 4), Scaled(box.y, base.y, 8), Scaled(box.width, base.x, 4),
          Scaled(box.height, base.y, 8)};
}

wxSize ToPixels(const wxWindow& window, Size size) {
  const wxSize base = UnitBase(window);
  return {Scaled(size.width, base.x, 4), Scaled(size.height, base.y, 8)};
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
