// Simple MAPI, loaded from MAPI32.DLL when a mail is to be sent: whatever mail program the user
// installed answers it.
#include <windows.h>

// <mapi.h> uses the types of <windows.h> without including it.
#include <mapi.h>

#include <string>
#include <vector>

#include "system/launch.h"
#include "system/win32_text.h"

namespace scornsmith {

MailResult SendMail(const std::string& recipient, const std::string& subject, const char* body,
                    bool interactive) {
  HMODULE library = LoadLibraryA("MAPI32.DLL");
  if (library == nullptr) return MailResult::noMailProgram;
  MailResult result = MailResult::failed;
  // Through a generic function pointer: GetProcAddress's own type does not match the entry's.
  const auto entry = reinterpret_cast<void (*)()>(GetProcAddress(library, "MAPISendMail"));
  if (entry != nullptr) {
    const auto send = reinterpret_cast<LPMAPISENDMAIL>(entry);
    // The message record takes writable text in the ANSI code page; nothing is written into it.
    const std::string ansiRecipient = AnsiFromUtf8(recipient);
    const std::string ansiSubject = AnsiFromUtf8(subject);
    const std::string ansiBody = body != nullptr ? AnsiFromUtf8(body) : std::string();
    std::vector<char> name(ansiRecipient.begin(), ansiRecipient.end());
    name.push_back('\0');
    std::vector<char> title(ansiSubject.begin(), ansiSubject.end());
    title.push_back('\0');
    // The address goes in as the recipient's name; the mail system resolves it.
    MapiRecipDesc to{};
    to.ulRecipClass = MAPI_TO;
    to.lpszName = name.data();
    MapiMessage message{};
    message.lpszSubject = title.data();
    message.lpszNoteText = body != nullptr ? const_cast<char*>(ansiBody.c_str()) : nullptr;
    message.nRecipCount = 1;
    message.lpRecips = &to;
    const FLAGS flags = interactive ? (MAPI_LOGON_UI | MAPI_DIALOG) : 0;
    if (send(0, 0, &message, flags, 0) == SUCCESS_SUCCESS) result = MailResult::handedOver;
  }
  FreeLibrary(library);
  return result;
}

}  // namespace scornsmith
