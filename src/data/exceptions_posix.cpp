// The causes of the file-error record for the errno values of a POSIX system.
#include <cerrno>

#include "data/exceptions.h"

namespace scornsmith {

// Sorts errno values into the portable causes with one stateless switch; many values share a
// cause, so the result cannot be turned back and a caller that needs the exact number must keep
// it.
int FileException::CauseFromSystemError(long error) {
  switch (error) {
    case 0:
      return none;
    case ENOENT:
    case EBADF:
    case ENXIO:
      return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return badPath;
    case EMFILE:
    case ENFILE:
      return tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EEXIST:
    case EISDIR:
    case EBUSY:
      return accessDenied;
    case ENOEXEC:
      return invalidFile;
    case ENOTEMPTY:
      return removeCurrentDir;
    case ESPIPE:
    case EOVERFLOW:
      return badSeek;
    case EIO:
    case ENODEV:
      return hardIO;
    case ETXTBSY:
      return sharingViolation;
    case ENOLCK:
    case EDEADLK:
      return lockViolation;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return diskFull;
    // Unlisted values, negative ones such as -1 included, end here, so every input yields a cause.
    default:
      return genericException;
  }
}

}  // namespace scornsmith
