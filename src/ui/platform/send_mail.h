// Hands a mail to the system's mail program: one implementation per system, send_mail_win32.cpp
// (Simple MAPI) and send_mail_posix.cpp (xdg-email).
#pragma once

#include <string>

#include "ui/platform/platform.h"

namespace scornsmith {

// A new message to recipient with subject (both in the program's code page) and body (may be
// null), for the user to finish when interactive. On Windows it goes through Simple MAPI, loaded
// from MAPI32.DLL for the call. Elsewhere xdg-email hands it to the desktop's mail program, which
// opens a window for the user and carries no body: without the user, or with a body, nothing is
// sent there (failed).
MailResult SendMail(const std::string& recipient, const std::string& subject, const char* body,
                    bool interactive);

}  // namespace scornsmith
