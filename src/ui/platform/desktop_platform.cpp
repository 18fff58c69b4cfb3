/*
 * Turns requests from the rest of the program into wxWidgets calls, or into the free launch
 * functions of the same names, converting texts on the way. No state is held here between calls;
 * wx itself counts the wait cursors, so each begin needs its end.
 */
#include "ui/platform/desktop_platform.h"

#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/dialog.h>
#include <wx/utils.h>

#include "data/code_page.h"
#include "system/launch.h"
#include "ui/controls/wx_text.h"
#include "ui/platform/accessibility.h"
#include "ui/platform/native_controls.h"

namespace scornsmith {

void DesktopPlatform::ShowMessage(wxWindow* parent, const std::string& text,
                                  const std::string& fileName) {
  const wxString shown = ToWxNaming(text, fileName);
  const wxString caption = wxTheApp ? wxTheApp->GetAppDisplayName() : wxString("Scornsmith");
  const std::unique_ptr<wxDialog> box = MakeMessageBox(parent, shown, caption);
  // Shown to a screen reader as an alert with its whole message, not as a window of labels.
  box->Bind(wxEVT_INIT_DIALOG, [&box, &shown](wxInitDialogEvent& event) {
    // Skipping lets the dialog's own initialisation run as well.
    event.Skip();
    MarkAsAlert(*box, shown);
  });
  // Must exist before ShowModal, since it acts on the next box opened.
  const MessageBoxPlacement placement(box->GetParentForModalDialog());
  box->ShowModal();
}

bool DesktopPlatform::SetClipboardText(const std::string& text) {
  wxClipboardLocker locker;
  if (!locker) return false;
  // The clipboard takes ownership of the data object.
  const bool set =
      wxTheClipboard->SetData(new wxTextDataObject(wxString::FromUTF8(ClipboardText(text))));
  if (set) KeepClipboardContents();
  return set;
}

bool DesktopPlatform::OpenWithDefaultHandler(const std::string& target) {
  // Qualified, because the bare name would find this method and recurse.
  return scornsmith::OpenWithDefaultHandler(Cp1252ToUtf8(target));
}

MailResult DesktopPlatform::SendMail(const std::string& recipient, const std::string& subject,
                                     const char* body, bool interactive) {
  // Held in a local so that its pointer outlasts the call; a null body stays null, distinct from
  // an empty one.
  const std::string bodyText = body != nullptr ? Cp1252ToUtf8(body) : std::string();
  return scornsmith::SendMail(Cp1252ToUtf8(recipient), Cp1252ToUtf8(subject),
                              body != nullptr ? bodyText.c_str() : nullptr, interactive);
}

void DesktopPlatform::BeginWaitCursor() { wxBeginBusyCursor(); }

void DesktopPlatform::EndWaitCursor() { wxEndBusyCursor(); }

}  // namespace scornsmith
