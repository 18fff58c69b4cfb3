// The causes of the file-error record for Windows system error numbers.
#include <windows.h>

#include "data/exceptions.h"

namespace scornsmith {

// Sorts Windows error numbers, as GetLastError gives them, into portable causes by one switch
// without state; numbers that share a cause cannot be told apart afterwards.
int FileException::CauseFromSystemError(long error) {
  switch (error) {
    case ERROR_SUCCESS:
      return none;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_INVALID_HANDLE:
    case ERROR_NO_MORE_FILES:
    case ERROR_DISK_CHANGE:
      return fileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
      return badPath;
    case ERROR_TOO_MANY_OPEN_FILES:
      return tooManyOpenFiles;
    case ERROR_ACCESS_DENIED:
    case ERROR_INVALID_ACCESS:
    case ERROR_WRITE_PROTECT:
    case ERROR_NETWORK_ACCESS_DENIED:
    // A name already taken has two numbers: CreateFile with CREATE_NEW gives ERROR_FILE_EXISTS,
    // CreateDirectory gives ERROR_ALREADY_EXISTS. Both count as denied access.
    case ERROR_FILE_EXISTS:
    case ERROR_BUSY:
    case ERROR_ALREADY_EXISTS:
      return accessDenied;
    case ERROR_BAD_FORMAT:
    case ERROR_NOT_DOS_DISK:
    case ERROR_BAD_EXE_FORMAT:
      return invalidFile;
    case ERROR_CURRENT_DIRECTORY:
    case ERROR_DIR_NOT_EMPTY:
      return removeCurrentDir;
    case ERROR_NO_SPOOL_SPACE:
      return directoryFull;
    case ERROR_BAD_LENGTH:
    case ERROR_SEEK:
    case ERROR_SECTOR_NOT_FOUND:
    case ERROR_READ_FAULT:
    case ERROR_NEGATIVE_SEEK:
      return badSeek;
    case ERROR_BAD_UNIT:
    case ERROR_NOT_READY:
    case ERROR_CRC:
    case ERROR_ADAP_HDW_ERR:
    case ERROR_OPERATION_ABORTED:
    case ERROR_IO_INCOMPLETE:
      return hardIO;
    case ERROR_SHARING_VIOLATION:
      return sharingViolation;
    case ERROR_LOCK_VIOLATION:
    case ERROR_DRIVE_LOCKED:
    case ERROR_LOCK_FAILED:
      return lockViolation;
    case ERROR_HANDLE_DISK_FULL:
    case ERROR_DISK_FULL:
      return diskFull;
    // Only this number gives endOfFile; the errno switch has no counterpart, since a POSIX read
    // reports the end by returning 0.
    case ERROR_HANDLE_EOF:
      return endOfFile;
    // An HRESULT is not unwrapped: 0x80070005 carries 5, ERROR_ACCESS_DENIED, in its low half, yet
    // ends here.
    default:
      return genericException;
  }
}

}  // namespace scornsmith
