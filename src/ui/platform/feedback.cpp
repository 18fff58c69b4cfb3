// The About box's feedback: ShellOpen, and the mail through a mailto: link or the platform.
#include "ui/platform/feedback.h"

#include <algorithm>
#include <vector>

#include "app/texts.h"
#include "ui/platform/platform.h"

namespace scornsmith {
namespace {

// The number of occurrences of find in text, counted left to right without overlap.
std::size_t CountOccurrences(const std::string& text, const std::string& find) {
  std::size_t count = 0;
  for (std::size_t at = text.find(find); at != std::string::npos;
       at = text.find(find, at + find.size())) {
    ++count;
  }
  return count;
}

}  // namespace

std::uint16_t ReplaceAll(std::string& text, const std::string& find,
                         const std::string& replacement) {
  if (find.empty()) return 0;
  std::size_t count = 0;
  if (replacement.find(find) != std::string::npos) {
    for (std::size_t at = text.find(find); at != std::string::npos;
         at = text.find(find, at + replacement.size())) {
      text.replace(at, find.size(), replacement);
      ++count;
    }
    return static_cast<std::uint16_t>(count);
  }
  // Some pairs keep making new occurrences for ever ("ab" to "bbaa"); none that ends needs more
  // replacements than the count can tell, unless the text held that many to begin with.
  const std::size_t limit = std::max<std::size_t>(CountOccurrences(text, find), 65535);
  // Everything before the last replacement, less find's length, held no occurrence and is
  // unchanged, so searching again from the very beginning finds nothing earlier than this.
  std::size_t from = 0;
  for (std::size_t at = text.find(find); at != std::string::npos && count < limit;
       at = text.find(find, from)) {
    text.replace(at, find.size(), replacement);
    ++count;
    from = at + 1 > find.size() ? at + 1 - find.size() : 0;
  }
  return static_cast<std::uint16_t>(count);
}

bool ShellOpen(const std::string& target, bool rewriteSpaces) {
  WaitCursor wait;
  std::string copy = target;
  if (rewriteSpaces) ReplaceAll(copy, " ", "%20");
  return CurrentPlatform().OpenWithDefaultHandler(copy);
}

bool SendMailViaMapi(const std::string& recipient, char* subject, const char* body,
                     bool interactive, wxWindow* parent) {
  WaitCursor wait;
  Platform& platform = CurrentPlatform();
  const MailResult result = platform.SendMail(
      recipient, subject != nullptr ? std::string(subject) : std::string(), body, interactive);
  if (result == MailResult::noMailProgram && interactive) {
    platform.ShowMessage(parent, kMailNotInstalledMessage);
  }
  return result == MailResult::handedOver;
}

bool MailFeedback(const std::string& name, const std::string& version, wxWindow* parent) {
  const std::string subject = FeedbackSubject(name, version);
  const std::string address = FeedbackAddress();
  // Encoded, the link holds no blank for ShellOpen to rewrite; it is asked to all the same.
  if (ShellOpen(MailtoLink(address, subject), true)) return true;
  // The mail library's message record takes writable text; the subject keeps its blanks here.
  std::vector<char> subjectBuffer(subject.begin(), subject.end());
  subjectBuffer.push_back('\0');
  if (SendMailViaMapi(address, subjectBuffer.data(), nullptr, true, parent)) {
    return true;
  }
  CurrentPlatform().ShowMessage(parent, kMailFailedMessage);
  return false;
}

}  // namespace scornsmith
