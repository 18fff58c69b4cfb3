// The causes of the file-error record for Windows system error numbers, and their texts.
#include <windows.h>

#include <cwctype>
#include <string>

#include "system/file_error.h"
#include "system/win32_text.h"

namespace scornsmith {

// Sorts Windows error numbers into the same causes that the POSIX side gives for errno, so callers
// can compare causes without knowing the system. The switch is many to one, so a message for a
// person takes the original number to SystemErrorText instead.
int FileErrorCause(long error) {
  using C = FileErrorCauses;
  switch (error) {
    case ERROR_SUCCESS:
      return C::none;
    case ERROR_FILE_NOT_FOUND:
    // An invalid handle counts as a missing file, as EBADF does on POSIX systems.
    case ERROR_INVALID_HANDLE:
    case ERROR_NO_MORE_FILES:
    case ERROR_DISK_CHANGE:
      return C::fileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
      return C::badPath;
    case ERROR_TOO_MANY_OPEN_FILES:
      return C::tooManyOpenFiles;
    case ERROR_ACCESS_DENIED:
    case ERROR_INVALID_ACCESS:
    case ERROR_WRITE_PROTECT:
    case ERROR_NETWORK_ACCESS_DENIED:
    case ERROR_FILE_EXISTS:
    case ERROR_BUSY:
    case ERROR_ALREADY_EXISTS:
      return C::accessDenied;
    case ERROR_BAD_FORMAT:
    case ERROR_NOT_DOS_DISK:
    case ERROR_BAD_EXE_FORMAT:
      return C::invalidFile;
    case ERROR_CURRENT_DIRECTORY:
    case ERROR_DIR_NOT_EMPTY:
      return C::removeCurrentDir;
    case ERROR_NO_SPOOL_SPACE:
      return C::directoryFull;
    case ERROR_BAD_LENGTH:
    case ERROR_SEEK:
    case ERROR_SECTOR_NOT_FOUND:
    // A read fault is grouped with the seek errors here, not with the hardware errors below.
    case ERROR_READ_FAULT:
    case ERROR_NEGATIVE_SEEK:
      return C::badSeek;
    case ERROR_BAD_UNIT:
    case ERROR_NOT_READY:
    case ERROR_CRC:
    case ERROR_ADAP_HDW_ERR:
    case ERROR_OPERATION_ABORTED:
    case ERROR_IO_INCOMPLETE:
      return C::hardIO;
    case ERROR_SHARING_VIOLATION:
      return C::sharingViolation;
    case ERROR_LOCK_VIOLATION:
    case ERROR_DRIVE_LOCKED:
    case ERROR_LOCK_FAILED:
      return C::lockViolation;
    case ERROR_HANDLE_DISK_FULL:
    case ERROR_DISK_FULL:
      return C::diskFull;
    case ERROR_HANDLE_EOF:
      return C::endOfFile;
    default:
      return C::genericException;
  }
}

std::string SystemErrorText(long error) {
  wchar_t* text = nullptr;
  // With ALLOCATE_BUFFER the system allocates the text and stores its address through the buffer
  // argument, hence the cast of &text. IGNORE_INSERTS leaves placeholders such as %1 alone, as no
  // arguments are passed for them.
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, static_cast<DWORD>(error), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::wstring words = length > 0 ? std::wstring(text, length) : std::wstring();
  // The words are copied before the system's buffer is released. After a failed call text is still
  // null, which LocalFree accepts.
  LocalFree(text);
  // Without the full stop and line break that the system ends its texts with, as strerror gives.
  while (!words.empty() && (std::iswspace(words.back()) || words.back() == L'.')) words.pop_back();
  // Reached with nothing when the system has no text for the code: 123456 would then give "system
  // error 123456", so a message never ends without a cause.
  if (words.empty()) return "system error " + std::to_string(error);
  return Utf8FromWide(words);
}

}  // namespace scornsmith
