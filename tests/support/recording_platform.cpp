#include "support/recording_platform.h"

namespace scornsmith {

void RecordingPlatform::ShowMessage(wxWindow* parent, const std::string& text) {
  messages.push_back(text);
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

bool RecordingPlatform::MailComposerAvailable() { return mailAvailable; }

bool RecordingPlatform::ComposeMail(const std::string& address, const std::string& subject) {
  mails.push_back({address, subject});
  waitDepthAtCall.push_back(waitCursorDepth);
  return mailSucceeds;
}

void RecordingPlatform::BeginWaitCursor() {
  ++waitCursorBegins;
  ++waitCursorDepth;
}

void RecordingPlatform::EndWaitCursor() { --waitCursorDepth; }

}  // namespace scornsmith
