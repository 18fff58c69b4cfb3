/*
 * Keeps what is asked of the platform in lists the tests read afterwards, and answers as the test
 * set beforehand. Message boxes, opens and mail requests also note the wait cursor's current depth
 * in one shared list, which so tells their order among each other.
 */
#include "support/recording_platform.h"

namespace scornsmith {

void RecordingPlatform::ShowMessage(wxWindow* parent, const std::string& text,
                                    const std::string& fileName) {
  messages.push_back(text);
  messageFileNames.push_back(fileName);
  messageParents.push_back(parent);
  waitDepthAtCall.push_back(waitCursorDepth);
  if (onMessage) onMessage(text);
}

bool RecordingPlatform::SetClipboardText(const std::string& text) {
  clipboard.push_back(text);
  return true;
}

bool RecordingPlatform::OpenWithDefaultHandler(const std::string& target) {
  opened.push_back(target);
  waitDepthAtCall.push_back(waitCursorDepth);
  return canOpen(target);
}

MailResult RecordingPlatform::SendMail(const std::string& recipient, const std::string& subject,
                                       const char* body, bool interactive) {
  ++mailRequests;
  waitDepthAtCall.push_back(waitCursorDepth);
  // The request is already counted and its depth noted; mails lists just those that reached a mail
  // program.
  if (!mailAvailable) return MailResult::noMailProgram;
  mails.push_back({recipient, subject, body != nullptr, interactive});
  return mailSucceeds ? MailResult::handedOver : MailResult::failed;
}

void RecordingPlatform::BeginWaitCursor() {
  ++waitCursorBegins;
  ++waitCursorDepth;
}

void RecordingPlatform::EndWaitCursor() { --waitCursorDepth; }

}  // namespace scornsmith
