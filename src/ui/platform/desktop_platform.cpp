#include "ui/platform/desktop_platform.h"

#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/msgdlg.h>
#ifdef __WXGTK__
#include <wx/generic/msgdlgg.h>
#endif
#include <wx/utils.h>

#include "ui/controls/wx_text.h"
#include "ui/platform/accessibility.h"
#include "ui/platform/desktop_launch.h"
#include "ui/platform/native_controls.h"
#include "ui/platform/send_mail.h"

namespace scornsmith {

void DesktopPlatform::ShowMessage(wxWindow* parent, const std::string& text,
                                  const std::string& fileName) {
  const wxString shown = ToWxNaming(text, fileName);
  const wxString caption = wxTheApp ? wxTheApp->GetAppDisplayName() : wxString("Scornsmith");
#ifdef __WXGTK__
  // GTK 3's own message box no longer draws its icon; the generic one shows the exclamation.
  wxGenericMessageDialog box(parent, shown, caption, wxOK | wxICON_EXCLAMATION);
#else
  // Centred on its parent, as Windows places a program's own message boxes.
  wxMessageDialog box(parent, shown, caption, wxOK | wxICON_EXCLAMATION | wxCENTRE);
#endif
  // Shown to a screen reader as an alert with its whole message, not as a window of labels.
  box.Bind(wxEVT_INIT_DIALOG, [&box, &shown](wxInitDialogEvent& event) {
    event.Skip();
    MarkAsAlert(box, shown);
  });
  const MessageBoxPlacement placement(box.GetParentForModalDialog());
  box.ShowModal();
}

bool DesktopPlatform::SetClipboardText(const std::string& text) {
  wxClipboardLocker locker;
  if (!locker) return false;
  const bool set =
      wxTheClipboard->SetData(new wxTextDataObject(wxString::FromUTF8(ClipboardText(text))));
  // Windows keeps a copy after the program ends only once it is handed over (Flush); on GTK,
  // Flush blocks for seconds waiting for a clipboard manager, so it is left out there.
#ifdef __WXMSW__
  if (set) wxTheClipboard->Flush();
#endif
  return set;
}

bool DesktopPlatform::OpenWithDefaultHandler(const std::string& target) {
  return scornsmith::OpenWithDefaultHandler(target);
}

MailResult DesktopPlatform::SendMail(const std::string& recipient, const std::string& subject,
                                     const char* body, bool interactive) {
  return scornsmith::SendMail(recipient, subject, body, interactive);
}

void DesktopPlatform::BeginWaitCursor() { wxBeginBusyCursor(); }

void DesktopPlatform::EndWaitCursor() { wxEndBusyCursor(); }

}  // namespace scornsmith
