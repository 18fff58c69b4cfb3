// Without Simple MAPI the mail goes to the desktop's mail composer, through the platform.
#include <string>

#include "ui/platform/feedback.h"
#include "ui/platform/platform.h"

namespace scornsmith {

bool SendMailViaMapi(const std::string& recipient, char* subject, const char* body,
                     bool interactive, wxWindow* parent) {
  WaitCursor wait;
  Platform& platform = CurrentPlatform();
  if (!platform.MailComposerAvailable()) {
    if (interactive) platform.ShowMessage(parent, kMailNotInstalledMessage);
    return false;
  }
  // The composer opens a window for the user: it can neither send unattended nor carry a body.
  if (!interactive || (body != nullptr && *body != '\0')) return false;
  return platform.ComposeMail(recipient, subject != nullptr ? std::string(subject) : "");
}

}  // namespace scornsmith
