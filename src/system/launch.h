// Starting other programs: the desktop's handler for a file or an address, through GIO, which
// tells which program handles what, never through a shell (on Windows through the shell's own
// launch); and the mail program, for a new message. One file per system. Texts are UTF-8.
#pragma once

#include <string>

namespace scornsmith {

// Opens a file (a relative name is taken against the current directory) or an address with a
// URL scheme (https:, mailto:, ...) with the desktop's default handler for its type. True only
// when such a handler exists and was started: a missing file or a type nobody handles is false.
bool OpenWithDefaultHandler(const std::string& target);

// What became of a mail handed to the mail program.
enum class MailResult {
  handedOver,     // the mail program took it
  noMailProgram,  // none can be reached
  failed,         // the mail program refused it or gave up, the user's cancel included
};

// A new message to recipient with subject and body (may be null), for the user to finish when
// interactive. On Windows it goes through Simple MAPI, loaded from MAPI32.DLL for the call, in
// the system's ANSI code page. Elsewhere xdg-email hands it to the desktop's mail program, which
// opens a window for the user and carries no body: without the user, or with a body, nothing is
// sent there (failed).
MailResult SendMail(const std::string& recipient, const std::string& subject, const char* body,
                    bool interactive);

}  // namespace scornsmith
