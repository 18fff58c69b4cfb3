// Opening files and addresses through the Windows shell; the mail program is reached through
// Simple MAPI (send_mail_win32.cpp).
#include <windows.h>
// <shellapi.h> needs the types of <windows.h>.
#include <shellapi.h>

#include <string>
#include <vector>

#include "data/code_page.h"
#include "ui/platform/desktop_launch.h"
#include "ui/platform/feedback.h"

namespace scornsmith {
namespace {

// The program's code page text as the wide text the shell takes, whatever the system's own
// ANSI code page is.
std::wstring ToWide(const std::string& text) {
  const std::string utf8 = Cp1252ToUtf8(text);
  if (utf8.empty()) return {};
  const int length =
      MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), length);
  return wide;
}

}  // namespace

bool OpenWithDefaultHandler(const std::string& target) {
  if (target.empty()) return false;
  const std::wstring file = ToWide(target);
  // No verb: the default action of the target's type. Relative names are taken against the
  // current directory. Values above 32 mean success.
  const HINSTANCE result =
      ShellExecuteW(nullptr, nullptr, file.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  return reinterpret_cast<INT_PTR>(result) > 32;
}

bool MailComposerAvailable() {
  HMODULE library = LoadLibraryA("MAPI32.DLL");
  if (library == nullptr) return false;
  FreeLibrary(library);
  return true;
}

bool ComposeMail(const std::string& address, const std::string& subject) {
  std::vector<char> buffer(subject.begin(), subject.end());
  buffer.push_back('\0');
  return SendMailViaMapi(address, buffer.data(), nullptr, true);
}

}  // namespace scornsmith
