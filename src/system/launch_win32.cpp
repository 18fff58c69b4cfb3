// Opening files and addresses through the Windows shell.
#include <windows.h>
// <shellapi.h> needs the types of <windows.h>.
#include <shellapi.h>

#include <string>

#include "system/launch.h"
#include "system/win32_text.h"

namespace scornsmith {
bool OpenWithDefaultHandler(const std::string& target) {
  if (target.empty()) return false;
  const std::wstring file = WideFromUtf8(target);
  // No verb: the default action of the target's type. Relative names are taken against the
  // current directory. Values above 32 mean success.
  const HINSTANCE result =
      ShellExecuteW(nullptr, nullptr, file.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  return reinterpret_cast<INT_PTR>(result) > 32;
}

}  // namespace scornsmith
