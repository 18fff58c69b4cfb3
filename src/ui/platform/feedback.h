// The About box's ways out of the program: opening a target with the desktop, feedback mail
// through a mailto: link or the mail composer, and the text replacement they share.
#pragma once

#include <cstdint>
#include <string>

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

// Composes a mail to recipient with subject for the user to finish and send, under the wait
// cursor. Without a mail program it is false and, when interactive, the user is told so first.
// On Windows the mail goes through Simple MAPI, loaded from MAPI32.DLL for the call. Elsewhere
// the desktop's composer takes it, which carries no body text, so body must be null or empty;
// without the user (interactive false) no mail can be sent there, which is false as well.
bool SendMailViaMapi(const std::string& recipient, char* subject, const char* body,
                     bool interactive, wxWindow* parent = nullptr);

// Feedback mail about the program: a mailto: link first, the mail composer if no handler took
// it. When both fail the user is told and the result is false.
bool MailFeedback(const std::string& name, const std::string& version, wxWindow* parent = nullptr);

}  // namespace scornsmith
