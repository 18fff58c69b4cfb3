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
#include "ui/platform/send_mail.h"

namespace scornsmith {

void DesktopPlatform::ShowMessage(wxWindow* parent, const std::string& text) {
  const wxString caption = wxTheApp ? wxTheApp->GetAppDisplayName() : wxString("Scornsmith");
#ifdef __WXGTK__
  // GTK 3's own message box no longer draws its icon; the generic one shows the exclamation.
  wxGenericMessageDialog box(parent, ToWx(text), caption, wxOK | wxICON_EXCLAMATION);
#else
  wxMessageDialog box(parent, ToWx(text), caption, wxOK | wxICON_EXCLAMATION);
#endif
  // Shown to a screen reader as an alert with its whole message, not as a window of labels.
  box.Bind(wxEVT_INIT_DIALOG, [&box, &text](wxInitDialogEvent& event) {
    event.Skip();
    MarkAsAlert(box, ToWx(text));
  });
  box.ShowModal();
}

bool DesktopPlatform::SetClipboardText(const std::string& text) {
  wxClipboardLocker locker;
  if (!locker) return false;
  // No Flush(): on GTK it blocks for seconds waiting for a clipboard manager.
  return wxTheClipboard->SetData(new wxTextDataObject(wxString::FromUTF8(ClipboardText(text))));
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
