// An up-down control beside a buddy edit: two small stacked arrows that step the number in the
// buddy. GTK's own spin button lays its arrows side by side and will not fit a narrow field.
#pragma once

#include <wx/control.h>

class wxTextCtrl;
class wxTimer;

namespace scornsmith {

class UpDownButton : public wxControl {
 public:
  UpDownButton(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size);
  // Stops a held arrow's repeat and gives back the mouse, which must not outlive the control.
  ~UpDownButton() override;

  // The edit whose text is the value; its up and down arrow keys step it too.
  void SetBuddy(wxTextCtrl* buddy);
  wxTextCtrl* Buddy() const { return buddy; }
  void SetBuddyRange(int minimum, int maximum);
  int Minimum() const { return minimum; }
  int Maximum() const { return maximum; }
  // The number the arrows step from: the buddy's, or the last one when its text is no number.
  int Value() const;
  // One step up (+1) or down (-1): reads the buddy's number (the last one when its text is no
  // number), moves it within the range and writes it back as plain digits when it changed.
  void Step(int delta);

  bool AcceptsFocus() const override { return false; }

 protected:
  wxSize DoGetBestSize() const override;

 private:
  void OnPaint(wxPaintEvent& event);
  void OnMouseDown(wxMouseEvent& event);
  void OnRepeat();

  wxTextCtrl* buddy = nullptr;
  int minimum = 0;
  int maximum = 100;
  int position = 0;
  int pressed = 0;  // the arrow held down: +1, -1 or 0
  wxTimer* repeat = nullptr;
};

}  // namespace scornsmith
