// Hands targets and mails to the desktop's own programs, asking GIO which program handles what,
// and never passing a target through a shell.
#pragma once

#include <string>

namespace scornsmith {

// Opens a file (a relative name is taken against the current directory) or an address with a
// URL scheme (https:, mailto:, ...) with the desktop's default handler for its type. True only
// when such a handler exists and was started: a missing file or a type nobody handles is false.
// The target is in the program's code page.
bool OpenWithDefaultHandler(const std::string& target);

// Whether ComposeMail can reach a mail program: xdg-email is installed, and the desktop has a
// mailto: handler or $MAILER names a mail program.
bool MailComposerAvailable();

// Starts xdg-email for a new message to address with subject (both in the program's code page),
// for the user to finish in the mail program. Does not wait for the mail program; false when
// xdg-email could not be started or gave up at once.
bool ComposeMail(const std::string& address, const std::string& subject);

}  // namespace scornsmith
