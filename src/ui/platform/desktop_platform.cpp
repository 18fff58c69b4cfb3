#include "ui/platform/desktop_platform.h"

#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/msgdlg.h>
#ifdef __WXGTK__
#include <wx/generic/msgdlgg.h>
#else
#include <wx/msw/wrapwin.h>
#endif
#include <wx/utils.h>

#include "ui/controls/wx_text.h"
#include "ui/platform/accessibility.h"
#include "ui/platform/desktop_launch.h"
#include "ui/platform/native_controls.h"
#include "ui/platform/send_mail.h"

namespace scornsmith {

void DesktopPlatform::ShowMessage(wxWindow* parent, const std::string& text) {
  const wxString caption = wxTheApp ? wxTheApp->GetAppDisplayName() : wxString("Scornsmith");
#ifdef __WXGTK__
  // GTK 3's own message box no longer draws its icon; the generic one shows the exclamation.
  wxGenericMessageDialog box(parent, ToWx(text), caption, wxOK | wxICON_EXCLAMATION);
  // Shown to a screen reader as an alert with its whole message, not as a window of labels.
  box.Bind(wxEVT_INIT_DIALOG, [&box, &text](wxInitDialogEvent& event) {
    event.Skip();
    MarkAsAlert(box, ToWx(text));
  });
  const MessageBoxPlacement placement(box.GetParentForModalDialog());
  box.ShowModal();
#else
  // The system's message box, as a Windows program shows its messages: wx would show a task
  // dialog, whose OK button wine stretches across the whole box. Centred on its owner.
  wxWindow* owner =
      parent ? wxGetTopLevelParent(parent) : (wxTheApp ? wxTheApp->GetTopWindow() : nullptr);
  const MessageBoxPlacement placement(owner);
  MessageBoxW(owner ? static_cast<HWND>(owner->GetHandle()) : nullptr, ToWx(text).wc_str(),
              caption.wc_str(), MB_OK | MB_ICONEXCLAMATION | (owner ? MB_APPLMODAL : MB_TASKMODAL));
#endif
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
