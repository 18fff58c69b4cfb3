// The causes of the file-error record for the errno values of a POSIX system.
#include <gtest/gtest.h>

#include <cerrno>

#include "data/exceptions.h"

namespace scornsmith {
namespace {

// Checks the translation from errno to the portable cause. Several system errors share one cause,
// such as EACCES and EROFS for accessDenied, and zero means no error.
TEST(FileExceptionTest, SystemErrorsMapToCauses) {
  struct Case {
    int error;
    int cause;
  };
  // The last two rows cover the fallback: EINVAL is a real error without a cause of its own, 12345
  // an unassigned number, and both become genericException.
  const Case cases[] = {
      {0, FileException::none},
      {ENOENT, FileException::fileNotFound},
      {EACCES, FileException::accessDenied},
      {EPERM, FileException::accessDenied},
      {EROFS, FileException::accessDenied},
      {EISDIR, FileException::accessDenied},
      {ENOTDIR, FileException::badPath},
      {ENAMETOOLONG, FileException::badPath},
      {ELOOP, FileException::badPath},
      {EMFILE, FileException::tooManyOpenFiles},
      {ENFILE, FileException::tooManyOpenFiles},
      {EIO, FileException::hardIO},
      {ENOSPC, FileException::diskFull},
      {EDQUOT, FileException::diskFull},
      {ETXTBSY, FileException::sharingViolation},
      {ENOLCK, FileException::lockViolation},
      {EINVAL, FileException::genericException},
      {12345, FileException::genericException},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    EXPECT_EQ(FileException::CauseFromSystemError(c.error), c.cause);
    // The record built from the same error must carry the same cause, so the two entry points
    // cannot drift apart.
    EXPECT_EQ(FileException::FromSystemError(c.error, "f").cause, c.cause);
  }
}

}  // namespace
}  // namespace scornsmith
