// The system's profile functions on Windows, which the settings store uses. A bare name would mean
// the Windows directory, where a standard user may not write (and, with UAC virtualisation off, is
// refused without a word), so a bare name is placed in the user's application data folder instead,
// %APPDATA%\Scornsmith, and given to the same functions by full path.
#include <windows.h>
// <shlobj.h> after the types it uses.
#include <shlobj.h>

#include <string>

#include "system/file_error.h"
#include "system/win32_text.h"
#include "system/windows_profile.h"

namespace scornsmith {
namespace {

// Names, keys and values are in the program's code page, Windows-1252, whatever the system's
// ANSI code page is; only the path may hold characters beyond it.
std::wstring FromCodePage(const char* text) {
  const int length = MultiByteToWideChar(1252, 0, text, -1, nullptr, 0);
  if (length <= 1) return {};
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(1252, 0, text, -1, wide.data(), length);
  wide.resize(static_cast<std::size_t>(length - 1));
  return wide;
}

bool IsBareName(const std::wstring& name) {
  return name.find_first_of(L"\\/:") == std::wstring::npos;
}

// %APPDATA% as the environment gives it, else the folder the shell names for it.
std::wstring ApplicationDataFolder() {
  wchar_t buffer[MAX_PATH];
  const DWORD length = GetEnvironmentVariableW(L"APPDATA", buffer, MAX_PATH);
  if (length > 0 && length < MAX_PATH) return std::wstring(buffer, length);
  PWSTR known = nullptr;
  std::wstring folder;
  if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &known))) {
    folder = known;
  }
  CoTaskMemFree(known);
  return folder;
}

constexpr wchar_t kProgramFolder[] = L"Scornsmith";

struct ProfileLocation {
  std::wstring file;
  std::wstring folder;  // to create before the first write; empty for a name given with a path
};

// What the last refused write of this thread was refused on, and the system's error for it.
thread_local std::wstring refusedPath;
thread_local DWORD refusedError = 0;

bool Refused(const std::wstring& path) {
  refusedError = GetLastError();
  refusedPath = path;
  return false;
}

ProfileLocation Locate(const char* fileName) {
  const std::wstring name = FromCodePage(fileName);
  if (!IsBareName(name)) return {name, {}};
  const std::wstring appData = ApplicationDataFolder();
  // Without an application data folder the system's own rule for a bare name applies.
  if (appData.empty()) return {name, {}};
  std::wstring folder = appData + L"\\" + kProgramFolder;
  return {folder + L"\\" + name, folder};
}

}  // namespace

std::string WindowsProfilePath(const char* fileName) { return Utf8FromWide(Locate(fileName).file); }

std::uint32_t WindowsProfileGetString(const char* section, const char* key,
                                      const char* defaultValue, char* buffer, std::uint32_t size,
                                      const char* fileName) {
  const ProfileLocation where = Locate(fileName);
  // The path may hold characters the ANSI functions cannot pass; the rest is code page text.
  std::wstring value(size, L'\0');
  const DWORD length = GetPrivateProfileStringW(
      section ? FromCodePage(section).c_str() : nullptr, key ? FromCodePage(key).c_str() : nullptr,
      defaultValue ? FromCodePage(defaultValue).c_str() : nullptr, value.data(), size,
      where.file.c_str());
  if (size == 0) return length;
  const int written = WideCharToMultiByte(1252, 0, value.data(), static_cast<int>(length), buffer,
                                          static_cast<int>(size - 1), nullptr, nullptr);
  buffer[written > 0 ? written : 0] = '\0';
  return static_cast<std::uint32_t>(written > 0 ? written : 0);
}

bool WindowsProfileWriteString(const char* section, const char* key, const char* value,
                               const char* fileName) {
  const ProfileLocation where = Locate(fileName);
  // The folder is private to the user by inheritance from the application data folder.
  if (!where.folder.empty() && !CreateDirectoryW(where.folder.c_str(), nullptr) &&
      GetLastError() != ERROR_ALREADY_EXISTS) {
    return Refused(where.folder);
  }
  return WritePrivateProfileStringW(section ? FromCodePage(section).c_str() : nullptr,
                                    key ? FromCodePage(key).c_str() : nullptr,
                                    value ? FromCodePage(value).c_str() : nullptr,
                                    where.file.c_str()) != FALSE ||
         Refused(where.file);
}

std::string WindowsProfileReadFailure(const char* fileName) {
  const ProfileLocation where = Locate(fileName);
  const HANDLE file = CreateFileW(where.file.c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file != INVALID_HANDLE_VALUE) {
    CloseHandle(file);
    return {};
  }
  const DWORD error = GetLastError();
  if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return {};
  return Utf8FromWide(where.file) + ": " + SystemErrorText(static_cast<long>(error));
}

std::string WindowsProfileWriteFailure() {
  return Utf8FromWide(refusedPath) + ": " + SystemErrorText(static_cast<long>(refusedError));
}

}  // namespace scornsmith
