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

#include <algorithm>
#include <string>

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
    return edit;
  }
  if (c.kind == "updown") {
    return new UpDownButton(parent, id, pos, size);
  }
  if (c.kind == "checkbox") {
    long style = c.Has("lefttext") ? wxALIGN_RIGHT : 0;
    return new wxCheckBox(parent, id, text, pos, size, style);
  }
  if (c.kind == "groupbox") {
    return new wxStaticBox(parent, id, text, pos, size);
  }
  if (c.kind == "dropdownlist") {
    wxArrayString items;
    for (const auto& item : c.items) items.Add(wxString::FromUTF8(item));
    return new wxChoice(parent, id, pos, wxSize(size.x, -1), items);
  }
  if (c.kind == "tab") {
    return new wxNotebook(parent, id, pos, size);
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
  // A transparent control lets its siblings show through, so it is made first, below them;
  // the tab order is put back to the template's afterwards.
  std::vector<const ControlTemplate*> creation;
  for (const auto& c : dialog.controls) {
    if (c.Has("transparent")) creation.push_back(&c);
  }
  for (const auto& c : dialog.controls) {
    if (!c.Has("transparent")) creation.push_back(&c);
  }
  std::map<const ControlTemplate*, wxWindow*> made;
  for (const ControlTemplate* c : creation) {
    const wxPoint pos = parent->ConvertDialogToPixels(wxPoint(c->x, c->y));
    const wxSize size = parent->ConvertDialogToPixels(wxSize(c->width, c->height));
    wxWindow* window = Make(parent, *c, pos, size, images);
    wxRect rect(pos, size);
    const wxSize best = window->GetBestSize();
    if (GrowsToBestHeight(*c) && best.y > rect.height) {
      rect.y -= (best.y - rect.height) / 2;
      rect.height = best.y;
    }
    // GTK's fonts run wider than the dialog-unit estimate, and its buttons keep a padding that
    // a narrow template button ("<") cannot hold: such controls grow to fit their text, away
    // from the side they are aligned to.
    if (GrowsToBestWidth(*c) && best.x > rect.width) {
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
    if (previous) window->MoveAfterInTabOrder(previous);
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
  return built;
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
