// The platform of a real desktop session, over wxWidgets and the system library's launching of
// other programs, to which it hands the program's code-page texts as UTF-8.
#pragma once

#include "ui/platform/platform.h"

namespace scornsmith {

class DesktopPlatform : public Platform {
 public:
  void ShowMessage(wxWindow* parent, const std::string& text, const std::string& fileName) override;
  bool SetClipboardText(const std::string& text) override;
  bool OpenWithDefaultHandler(const std::string& target) override;
  MailResult SendMail(const std::string& recipient, const std::string& subject, const char* body,
                      bool interactive) override;
  void BeginWaitCursor() override;
  void EndWaitCursor() override;
};

}  // namespace scornsmith
