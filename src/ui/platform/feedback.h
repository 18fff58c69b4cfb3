// The About box's ways out of the program: opening a target with the desktop, feedback mail
// through a mailto: link or the mail composer, and the text replacement they share.
#pragma once

#include <cstdint>
#include <string>

#include "app/texts.h"

class wxWindow;

namespace scornsmith {

inline constexpr char kMailNotInstalledMessage[] =
    "Can't generate a mail message.  Do you have mail installed?";
inline constexpr char kMailFailedMessage[] =
    "Failed to send mail - tried indirect (browser) and direct (MAPI)";

// Replaces occurrences of find in text and returns how many replacements were made, in 16 bits.
// Each search starts again at the beginning, so a replacement may combine with the text before
// it into a new occurrence, which is replaced in turn. When replacement contains find that rule
// would never end: then each occurrence of the original text is replaced once, left to right.
// Some other pairs keep making new occurrences for ever, so the rule also stops after 65,535
// replacements (the most the count can tell) unless text held more occurrences to begin with.
// An empty find replaces nothing.
std::uint16_t ReplaceAll(std::string& text, const std::string& find,
                         const std::string& replacement);

// Opens a file name (against the current directory), a web address or a mailto: link with the
// desktop's handler for it, under the wait cursor; with rewriteSpaces every blank becomes "%20"
// first. True when a handler took the target.
bool ShellOpen(const std::string& target, bool rewriteSpaces);

// Hands a mail to recipient with subject to the mail program (SendMail of the platform), under
// the wait cursor; true when the mail program took it. Without a mail program it is false and,
// when interactive, the user is told so first.
bool SendMailViaMapi(const std::string& recipient, char* subject, const char* body,
                     bool interactive, wxWindow* parent = nullptr);

// Feedback mail about the program (name and version in its subject) to the feedback address:
// the session layer's mailto: link (MailtoLink) first, the mail composer if no handler took it.
// When both fail the user is told and the result is false.
bool MailFeedback(const std::string& name, const std::string& version, wxWindow* parent = nullptr);

}  // namespace scornsmith
