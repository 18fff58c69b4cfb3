// The up-down arrows: drawing, stepping the buddy's number, the held arrow's repeat.
#include "ui/controls/up_down_button.h"

#include <wx/dcbuffer.h>
#include <wx/renderer.h>
#include <wx/settings.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <algorithm>
#include <charconv>
#include <string>

namespace scornsmith {

// Shows two stacked arrows that step the number held in a buddy edit. A mouse press or an arrow
// key in the buddy ends in Step, which reads the text through Value, clamps the result and writes
// it back. The pressed field links the handlers: the press sets it, the timer repeats it, painting
// shows it as a sunken button, and release or lost capture clears it. Until SetBuddy has been
// called, Step does nothing.
UpDownButton::UpDownButton(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size)
    : wxControl(parent, id, pos, size, wxBORDER_NONE) {
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  repeat = new wxTimer(this);
  Bind(wxEVT_PAINT, &UpDownButton::OnPaint, this);
  Bind(wxEVT_LEFT_DOWN, &UpDownButton::OnMouseDown, this);
  // The second of two quick presses arrives as a double click instead of a button-down, so without
  // this fast clicking would lose steps.
  Bind(wxEVT_LEFT_DCLICK, &UpDownButton::OnMouseDown, this);
  Bind(wxEVT_LEFT_UP, [this](wxMouseEvent&) {
    repeat->Stop();
    pressed = 0;
    if (HasCapture()) ReleaseMouse();
    Refresh();
  });
  // The capture is already gone here, so unlike the release handler this must not call
  // ReleaseMouse.
  Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) {
    repeat->Stop();
    pressed = 0;
    Refresh();
  });
  Bind(wxEVT_TIMER, [this](wxTimerEvent&) { OnRepeat(); });
}

UpDownButton::~UpDownButton() {
  delete repeat;
  if (HasCapture()) ReleaseMouse();
}

wxSize UpDownButton::DoGetBestSize() const {
  // Wide enough for a finger of the pointer on each arrow: a little more than a line of text,
  // which GTK's fonts make taller than Windows'.
  return {std::max(FromDIP(16), GetCharHeight() + FromDIP(4)), FromDIP(24)};
}

void UpDownButton::SetBuddy(wxTextCtrl* newBuddy) {
  buddy = newBuddy;
  buddy->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_UP) {
      Step(+1);
    } else if (event.GetKeyCode() == WXK_DOWN) {
      Step(-1);
    } else {
      // Other keys go on to the edit; the two arrows are consumed here and do not move its caret.
      event.Skip();
    }
  });
}

// Accepts the bounds in either order. Only the remembered position is clamped; the buddy's text
// stays as it is until the next step.
void UpDownButton::SetBuddyRange(int newMinimum, int newMaximum) {
  minimum = std::min(newMinimum, newMaximum);
  maximum = std::max(newMinimum, newMaximum);
  position = std::clamp(position, minimum, maximum);
}

int UpDownButton::Value() const {
  if (!buddy) return position;
  const std::string text = buddy->GetValue().ToStdString();
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number that fits an int: "12a", "+5" and an empty text all give
  // position.
  return error == std::errc() && end == text.data() + text.size() ? value : position;
}

void UpDownButton::Step(int delta) {
  if (!buddy) return;
  // Clamping follows the addition, so with a range of 0 to 100 a typed 250 stepped down becomes
  // 100.
  position = std::clamp(Value() + delta, minimum, maximum);
  const wxString digits = wxString::Format("%d", position);
  // SetValue sends a text event, so stepping against a limit stays silent.
  if (digits != buddy->GetValue()) buddy->SetValue(digits);
}

void UpDownButton::OnMouseDown(wxMouseEvent& event) {
  if (!IsEnabled()) return;
  pressed = event.GetY() < GetClientSize().y / 2 ? +1 : -1;
  if (!HasCapture()) CaptureMouse();
  Refresh();
  Step(pressed);
  repeat->StartOnce(400);
}

void UpDownButton::OnRepeat() {
  if (pressed == 0) return;
  Step(pressed);
  // Each tick arms the next one, so the chain ends once pressed is 0.
  repeat->StartOnce(60);
}

void UpDownButton::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  dc.SetBackground(GetParent()->GetBackgroundColour());
  dc.Clear();
  const wxSize size = GetClientSize();
  const int half = size.y / 2;
  wxRendererNative& renderer = wxRendererNative::Get();
  const wxRect up(0, 0, size.x, half);
  // The lower button takes the odd pixel: a height of 25 splits into 12 and 13.
  const wxRect down(0, half, size.x, size.y - half);
  const int disabled = IsEnabled() ? 0 : static_cast<int>(wxCONTROL_DISABLED);
  renderer.DrawPushButton(this, dc, up,
                          disabled | (pressed > 0 ? static_cast<int>(wxCONTROL_PRESSED) : 0));
  renderer.DrawPushButton(this, dc, down,
                          disabled | (pressed < 0 ? static_cast<int>(wxCONTROL_PRESSED) : 0));

  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(wxBrush(
      wxSystemSettings::GetColour(IsEnabled() ? wxSYS_COLOUR_BTNTEXT : wxSYS_COLOUR_GRAYTEXT)));
  // Each arrow half as wide as its button and half as high as it is wide, centred in its button.
  const int w = std::max(2, std::min(size.x, half * 2) / 4);
  // Here w is half the base: a 20 by 24 control gives w = 5 and h = 2, a triangle 10 wide and 4
  // high.
  auto triangle = [&](const wxRect& box, bool pointsUp) {
    const wxPoint c(box.x + box.width / 2, box.y + box.height / 2);
    const int h = std::max(1, w / 2);
    wxPoint points[3];
    if (pointsUp) {
      points[0] = {c.x - w, c.y + h};
      points[1] = {c.x + w, c.y + h};
      points[2] = {c.x, c.y - h};
    } else {
      points[0] = {c.x - w, c.y - h};
      points[1] = {c.x + w, c.y - h};
      points[2] = {c.x, c.y + h};
    }
    dc.DrawPolygon(3, points);
  };
  triangle(up, true);
  triangle(down, false);
}

}  // namespace scornsmith
