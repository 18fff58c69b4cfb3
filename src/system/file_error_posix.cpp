// The causes of the file-error record for the errno values of a POSIX system, and their texts.
#include <cerrno>
#include <cstring>

#include "system/file_error.h"

namespace scornsmith {

// Sorts errno values into the coarser causes of the error record, several codes to one cause; the
// exact reason survives only in the text that SystemErrorText makes from the code itself.
int FileErrorCause(long error) {
  using C = FileErrorCauses;
  switch (error) {
    case 0:
      return C::none;
    case ENOENT:
    case EBADF:
    case ENXIO:
      return C::fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return C::badPath;
    case EMFILE:
    case ENFILE:
      return C::tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EEXIST:
    case EISDIR:
    case EBUSY:
      return C::accessDenied;
    case ENOEXEC:
      return C::invalidFile;
    case ENOTEMPTY:
      return C::removeCurrentDir;
    case ESPIPE:
    case EOVERFLOW:
      return C::badSeek;
    case EIO:
    case ENODEV:
      return C::hardIO;
    case ETXTBSY:
      return C::sharingViolation;
    case ENOLCK:
    case EDEADLK:
      return C::lockViolation;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return C::diskFull;
    default:
      // Codes such as EINVAL end here. No errno value is mapped to directoryFull or endOfFile.
      return C::genericException;
  }
}

// The text is copied at once, since a later strerror call may overwrite its buffer.
std::string SystemErrorText(long error) { return std::strerror(static_cast<int>(error)); }

}  // namespace scornsmith
