// A platform for tests: records what the windows would show or hand out, blocks on nothing.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/platform/platform.h"

namespace scornsmith {

class RecordingPlatform : public Platform {
 public:
  struct Mail {
    std::string address;
    std::string subject;
    bool hasBody = false;
    bool interactive = true;
  };

  void ShowMessage(wxWindow* parent, const std::string& text, const std::string& fileName) override;
  bool SetClipboardText(const std::string& text) override;
  bool OpenWithDefaultHandler(const std::string& target) override;
  MailResult SendMail(const std::string& recipient, const std::string& subject, const char* body,
                      bool interactive) override;
  void BeginWaitCursor() override;
  void EndWaitCursor() override;

  // What happened, in order.
  std::vector<std::string> messages;
  std::vector<std::string> messageFileNames;  // the file each names, as a file name
  std::vector<wxWindow*> messageParents;
  std::vector<std::string> clipboard;
  std::vector<std::string> opened;
  std::vector<Mail> mails;  // those a mail program took or refused
  int mailRequests = 0;     // every SendMail, with a mail program or without
  int waitCursorBegins = 0;
  int waitCursorDepth = 0;
  // Wait-cursor depth seen by each message box, each open and each mail, in order.
  std::vector<int> waitDepthAtCall;

  // How the pretend desktop answers.
  std::function<bool(const std::string& target)> canOpen = [](const std::string&) { return true; };
  bool mailAvailable = true;  // false: no mail program
  bool mailSucceeds = true;
  // Runs while a message box would be up, as a user's action inside its modal loop would.
  std::function<void(const std::string& text)> onMessage;
};

}  // namespace scornsmith
