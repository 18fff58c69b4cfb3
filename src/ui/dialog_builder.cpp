#include "ui/dialog_builder.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/notebook.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <string>

#include "ui/native_controls.h"

namespace scornsmith {
namespace {

// An edit control that keeps out of the keyboard's tab walk when its template says so.
class TemplateTextCtrl : public wxTextCtrl {
 public:
  TemplateTextCtrl(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size, long style,
                   bool tabStop)
      : wxTextCtrl(parent, id, wxString(), pos, size, style), tabStop(tabStop) {}
  bool AcceptsFocusFromKeyboard() const override {
    return tabStop && wxTextCtrl::AcceptsFocusFromKeyboard();
  }

 private:
  bool tabStop;
};

// Lets only digits and editing keys through, as a digits-only edit does; pasting still works.
// Shift alone makes a character like any other (a capital, "+"), so only Ctrl and Alt exempt a
// key, being the shortcuts' (paste, mnemonics).
void OnlyDigits(wxKeyEvent& event) {
  const wxChar unicode = event.GetUnicodeKey();
  if (unicode >= ' ' && !(unicode >= '0' && unicode <= '9') && !event.HasModifiers()) {
    wxBell();
    return;
  }
  event.Skip();
}

// A container that takes the template's controls lying inside it, given their rectangles in the
// dialog.
class ControlHost {
 public:
  virtual ~ControlHost() = default;
  virtual void Host(wxWindow* control, const wxRect& rect) = 0;
};

// Controls that a template places inside a tab control's page area or a group box belong to
// that container: the toolkit's windows may not overlap their siblings, and where they do,
// clicks, drawing and tooltips go to whichever sibling the toolkit meets first, not to the
// control on top. Each keeps its template rectangle, which is relative to the dialog.
class HostedControls {
 public:
  explicit HostedControls(wxWindow* dialog) : dialog(dialog) {}
  void Add(wxWindow* control, const wxRect& rect) { controls.emplace_back(control, rect); }
  bool Holds(const wxWindow* window) const {
    return std::any_of(controls.begin(), controls.end(),
                       [window](const auto& hosted) { return hosted.first == window; });
  }
  // Makes the controls children of container, in the order they were added.
  void MoveInto(wxWindow* container) {
    const bool hadFocus = Holds(wxWindow::FindFocus());
    wxWindow* focus = wxWindow::FindFocus();
    for (auto& [control, rect] : controls) control->Reparent(container);
    if (hadFocus) focus->SetFocus();
    Place(container);
  }
  // Puts each control at its template rectangle. Where a container's client area starts is
  // known once the window is on the screen (GTK lays windows out when it shows them), so this
  // runs again after every change of the container's size.
  void Place(wxWindow* container) {
    if (!wxGetTopLevelParent(dialog)->IsShown()) return;
    const wxPoint origin = dialog->ScreenToClient(container->ClientToScreen(wxPoint(0, 0)));
    for (auto& [control, rect] : controls) {
      if (control->GetParent() != container) continue;
      const wxRect placed(rect.GetPosition() - origin, rect.GetSize());
      if (control->GetRect() != placed) control->SetSize(placed);
    }
  }
  // Places the controls once the toolkit has laid out a change of the container's size.
  void FollowSizeOf(wxWindow* container) {
    container->Bind(wxEVT_SIZE, [this, container](wxSizeEvent& event) {
      event.Skip();
      container->CallAfter([this, container] { Place(container); });
    });
  }

 private:
  wxWindow* dialog;
  std::vector<std::pair<wxWindow*, wxRect>> controls;
};

// Has container's OnShown run when its window or the top-level window is shown: the toolkit may
// lay the container out then without changing its size. Bound to the container's own method,
// the handlers go with it.
template <typename Container>
void FollowShowing(Container* container) {
  wxWindow* parent = container->GetParent();
  parent->Bind(wxEVT_SHOW, &Container::OnShown, container);
  wxWindow* top = wxGetTopLevelParent(parent);
  if (top && top != parent) top->Bind(wxEVT_SHOW, &Container::OnShown, container);
}

// A tab control whose page area holds controls shared by all tabs: they live on the selected
// page and move with the selection, so that they are always the children of the page shown.
class TemplateTabs : public wxNotebook, public ControlHost {
 public:
  TemplateTabs(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size)
      : wxNotebook(parent, id, pos, size), hosted(parent) {
    Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [this](wxBookCtrlEvent& event) {
      event.Skip();
      if (event.GetEventObject() == this) FollowSelection();
    });
    FollowShowing(this);
  }
  void Host(wxWindow* control, const wxRect& rect) override { hosted.Add(control, rect); }
  void OnShown(wxShowEvent& event) {
    event.Skip();
    if (host) CallAfter([this] { hosted.Place(host); });
  }
  bool InsertPage(std::size_t n, wxWindow* page, const wxString& text, bool select,
                  int image) override {
    const bool inserted = wxNotebook::InsertPage(n, page, text, select, image);
    hosted.FollowSizeOf(page);
    FollowSelection();
    return inserted;
  }

 protected:
  int DoSetSelection(std::size_t n, int flags) override {
    const int previous = wxNotebook::DoSetSelection(n, flags);
    FollowSelection();
    return previous;
  }
  wxWindow* DoRemovePage(std::size_t n) override {
    // The controls leave a page before it goes, or they would be destroyed with it.
    if (host && n < GetPageCount() && GetPage(n) == host) {
      hosted.MoveInto(GetParent());
      host = nullptr;
    }
    wxWindow* removed = wxNotebook::DoRemovePage(n);
    FollowSelection();
    return removed;
  }

 private:
  void FollowSelection() {
    wxWindow* page = GetCurrentPage();
    if (!page || page == host) return;
    host = page;
    hosted.MoveInto(page);
  }

  HostedControls hosted;
  wxWindow* host = nullptr;
};

// A group box whose controls are its children.
class TemplateBox : public wxStaticBox, public ControlHost {
 public:
  TemplateBox(wxWindow* parent, int id, const wxString& text, const wxPoint& pos,
              const wxSize& size)
      : wxStaticBox(parent, id, text, pos, size), hosted(parent) {
    hosted.FollowSizeOf(this);
    FollowShowing(this);
  }
  void OnShown(wxShowEvent& event) {
    event.Skip();
    CallAfter([this] { hosted.Place(this); });
  }
  void Host(wxWindow* control, const wxRect& rect) override {
    hosted.Add(control, rect);
    control->Reparent(this);
    hosted.Place(this);
  }

 private:
  HostedControls hosted;
};

wxWindow* Make(wxWindow* parent, const ControlTemplate& c, wxPoint pos, wxSize size,
               const ImageSource& images) {
  const int id = c.id == kNoId ? wxID_ANY : WxId(c.id);
  const wxString text = wxString::FromUTF8(c.text);
  if (c.kind == "button") {
    auto* button = new wxButton(parent, id, text, pos, size, wxBU_EXACTFIT);
    if (c.Has("default")) button->SetDefault();
    return button;
  }
  if (c.kind == "static") {
    long style = wxST_NO_AUTORESIZE;
    if (c.Has("center"))
      style |= wxALIGN_CENTRE_HORIZONTAL;
    else if (c.Has("right"))
      style |= wxALIGN_RIGHT;
    else
      style |= wxALIGN_LEFT;
    auto* label = new wxStaticText(parent, id, wxString(), pos, size, style);
    if (c.Has("noprefix")) {
      label->SetLabelText(text);
    } else {
      label->SetLabel(text);
    }
    return label;
  }
  if (c.kind == "picture" || c.kind == "icon") {
    wxBitmapBundle image;
    if (!c.text.empty() && images) image = images(std::stoi(c.text));
    return new wxStaticBitmap(parent, id, image, pos, size);
  }
  if (c.kind == "edit") {
    long style = 0;
    if (c.Has("multiline")) style |= wxTE_MULTILINE | wxTE_WORDWRAP;
    if (c.Has("readonly")) style |= wxTE_READONLY;
    if (!c.Has("border")) style |= wxBORDER_NONE;
    auto* edit = new TemplateTextCtrl(parent, id, pos, size, style, c.Has("tabstop"));
    if (!c.text.empty()) edit->ChangeValue(text);
    if (c.Has("number")) edit->Bind(wxEVT_CHAR, OnlyDigits);
    if (c.Has("vscroll")) KeepScrollBarShown(*edit);
    return edit;
  }
  if (c.kind == "updown") {
    return new UpDownButton(parent, id, pos, size);
  }
  if (c.kind == "checkbox") {
    if (c.Has("lefttext")) return MakeLeftTextCheckBox(parent, id, text, pos, size);
    return new wxCheckBox(parent, id, text, pos, size);
  }
  if (c.kind == "groupbox") {
    return new TemplateBox(parent, id, text, pos, size);
  }
  if (c.kind == "dropdownlist") {
    wxArrayString items;
    for (const auto& item : c.items) items.Add(wxString::FromUTF8(item));
    return new wxChoice(parent, id, pos, wxSize(size.x, -1), items);
  }
  if (c.kind == "tab") {
    return new TemplateTabs(parent, id, pos, size);
  }
  throw TemplateError("no way to build a " + c.kind);
}

// Whether the toolkit's smallest usable height may replace the template's.
bool GrowsToBestHeight(const ControlTemplate& c) {
  if (c.kind == "edit") return !c.Has("multiline");
  return c.kind == "button" || c.kind == "checkbox" || c.kind == "static" || c.kind == "updown";
}

bool GrowsToBestWidth(const ControlTemplate& c) {
  return c.kind == "button" || c.kind == "static" || c.kind == "checkbox";
}

bool IsContainer(const ControlTemplate& c) { return c.kind == "tab" || c.kind == "groupbox"; }

// The smallest tab control or group box whose rectangle holds the control's; null when none.
const ControlTemplate* Container(const DialogTemplate& dialog, const ControlTemplate& control) {
  // A drop-down list's template height includes its open list, which may reach beyond.
  const int height = control.kind == "dropdownlist" ? 1 : control.height;
  const wxRect inner(control.x, control.y, control.width, height);
  const ControlTemplate* found = nullptr;
  for (const auto& c : dialog.controls) {
    if (&c == &control || !IsContainer(c)) continue;
    const wxRect outer(c.x, c.y, c.width, c.height);
    if (!outer.Contains(inner)) continue;
    if (!found || found->width * found->height > c.width * c.height) found = &c;
  }
  return found;
}

}  // namespace

wxWindow* BuiltControls::Window(int id) const {
  auto found = byId.find(id);
  wxCHECK_MSG(found != byId.end(), nullptr, "no control with this template id");
  return found->second;
}

int WxId(int templateId) {
  switch (templateId) {
    case 1:
      return wxID_OK;
    case 2:
      return wxID_CANCEL;
    default:
      return templateId;
  }
}

BuiltControls BuildControls(wxWindow* parent, const DialogTemplate& dialog,
                            const ImageSource& images) {
  BuiltControls built;
  // Containers and the controls outside them first, then the controls inside containers; each
  // window's tab order is put back to the template's afterwards.
  std::map<const ControlTemplate*, const ControlTemplate*> hostOf;
  for (const auto& c : dialog.controls) {
    if (const ControlTemplate* host = Container(dialog, c)) hostOf[&c] = host;
  }
  std::vector<const ControlTemplate*> creation;
  for (const auto& c : dialog.controls) {
    if (!hostOf.count(&c)) creation.push_back(&c);
  }
  for (const auto& c : dialog.controls) {
    if (hostOf.count(&c)) creation.push_back(&c);
  }
  std::map<const ControlTemplate*, wxWindow*> made;
  for (const ControlTemplate* c : creation) {
    const wxPoint pos = parent->ConvertDialogToPixels(wxPoint(c->x, c->y));
    const wxSize size = parent->ConvertDialogToPixels(wxSize(c->width, c->height));
    wxWindow* window = Make(parent, *c, pos, size, images);
    wxRect rect(pos, size);
    // Only a control that may grow needs its best size, which costs the toolkit a measuring
    // pass; the others keep the template's.
    const bool growsHigh = GrowsToBestHeight(*c);
    const bool growsWide = GrowsToBestWidth(*c);
    const wxSize best = growsHigh || growsWide ? window->GetBestSize() : wxSize();
    if (growsHigh && best.y > rect.height) {
      rect.y -= (best.y - rect.height) / 2;
      rect.height = best.y;
    }
    // GTK's fonts run wider than the dialog-unit estimate, and its buttons keep a padding that
    // a narrow template button ("<") cannot hold: such controls grow to fit their text, away
    // from the side they are aligned to. A check box with its text on the left is exactly as
    // wide as text and box, so that its box sits at the template's right edge; the toolkit
    // would otherwise leave the spare width on the right.
    const bool fitsExactly = c->kind == "checkbox" && c->Has("lefttext");
    if (growsWide && (best.x > rect.width || fitsExactly)) {
      const int extra = best.x - rect.width;
      if (c->Has("lefttext") || c->Has("right")) {
        rect.x -= extra;
      } else if (c->kind == "button" || c->Has("center")) {
        rect.x -= extra / 2;
      }
      rect.width = best.x;
    }
    if (rect != wxRect(pos, size)) window->SetSize(rect);
    made[c] = window;
  }
  wxWindow* previous = nullptr;
  const ControlTemplate* previousTemplate = nullptr;
  for (const auto& c : dialog.controls) {
    wxWindow* window = made[&c];
    if (c.kind == "updown" && c.Has("autobuddy") && previousTemplate) {
      auto* updown = static_cast<UpDownButton*>(window);
      if (auto* buddy = dynamic_cast<wxTextCtrl*>(previous)) {
        updown->SetBuddy(buddy);
        if (c.Has("alignright")) {
          // The buddy gives up its right end to the arrows.
          const wxRect box = buddy->GetRect();
          const int width = std::max(updown->GetSize().x, updown->GetBestSize().x);
          const int height = box.height;
          buddy->SetSize(box.x, box.y, std::max(box.width - width, 1), height);
          updown->SetSize(box.x + box.width - width, box.y, width, height);
        }
      }
    }
    if (c.id != kNoId) built.byId[c.id] = window;
    built.order.push_back(window);
    previous = window;
    previousTemplate = &c;
  }
  // Hosted controls go into their containers in template order, which is their tab order there.
  for (const auto& c : dialog.controls) {
    auto host = hostOf.find(&c);
    if (host == hostOf.end()) continue;
    wxWindow* window = made[&c];
    dynamic_cast<ControlHost*>(made[host->second])->Host(window, window->GetRect());
  }
  wxWindow* previousSibling = nullptr;
  for (const auto& c : dialog.controls) {
    if (hostOf.count(&c)) continue;
    if (previousSibling) made[&c]->MoveAfterInTabOrder(previousSibling);
    previousSibling = made[&c];
  }
  return built;
}

void FocusNextInOrder(const std::vector<wxWindow*>& order, bool forward) {
  std::vector<wxWindow*> stops;
  for (wxWindow* control : order) {
    // A group box takes no focus, though wx offers it on behalf of its controls.
    if (control->IsShownOnScreen() && control->IsEnabled() && control->AcceptsFocusFromKeyboard() &&
        !dynamic_cast<wxStaticBox*>(control)) {
      stops.push_back(control);
    }
  }
  if (stops.empty()) return;
  // The focus may sit in a part of a control (a list's button): the stop is the control.
  auto at = stops.end();
  for (wxWindow* w = wxWindow::FindFocus(); w && at == stops.end(); w = w->GetParent()) {
    at = std::find(stops.begin(), stops.end(), w);
  }
  std::size_t next = forward ? 0 : stops.size() - 1;
  if (at != stops.end()) {
    const std::size_t here = static_cast<std::size_t>(at - stops.begin());
    next = forward ? (here + 1) % stops.size() : (here + stops.size() - 1) % stops.size();
  }
  stops[next]->SetFocus();
}

wxSize TemplateClientSize(wxWindow* window, const DialogTemplate& dialog) {
  return window->ConvertDialogToPixels(wxSize(dialog.width, dialog.height));
}

long TemplateWindowStyle(const DialogTemplate& dialog) {
  if (dialog.Has("child")) return wxTAB_TRAVERSAL | wxBORDER_NONE;
  long style = 0;
  if (dialog.Has("caption")) style |= wxCAPTION;
  if (dialog.Has("sysmenu")) style |= wxSYSTEM_MENU | wxCLOSE_BOX;
  if (dialog.Has("minimizebox")) style |= wxMINIMIZE_BOX;
  if (dialog.Has("maximizebox")) style |= wxMAXIMIZE_BOX;
  if (dialog.Has("resizable")) style |= wxRESIZE_BORDER;
  return style;
}

}  // namespace scornsmith
