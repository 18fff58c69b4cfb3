// The causes of the file-error record for Windows system error numbers.
#include <gtest/gtest.h>
#include <windows.h>

#include "data/exceptions.h"

namespace scornsmith {
namespace {

// The table pairs a system error number with the cause that CauseFromSystemError must give.
// Several errors can share one cause, so ERROR_FILE_NOT_FOUND and ERROR_DISK_CHANGE both become
// fileNotFound, while a number with no cause of its own, here 9999, falls back to
// genericException.
TEST(FileExceptionTest, SystemErrorsMapToCauses) {
  struct Case {
    long error;
    int cause;
  };
  const Case cases[] = {
      {ERROR_SUCCESS, FileException::none},
      {ERROR_FILE_NOT_FOUND, FileException::fileNotFound},
      {ERROR_DISK_CHANGE, FileException::fileNotFound},
      {ERROR_PATH_NOT_FOUND, FileException::badPath},
      {ERROR_FILENAME_EXCED_RANGE, FileException::badPath},
      {ERROR_TOO_MANY_OPEN_FILES, FileException::tooManyOpenFiles},
      {ERROR_ALREADY_EXISTS, FileException::accessDenied},
      {ERROR_BAD_EXE_FORMAT, FileException::invalidFile},
      {ERROR_DIR_NOT_EMPTY, FileException::removeCurrentDir},
      {ERROR_NO_SPOOL_SPACE, FileException::directoryFull},
      {ERROR_NEGATIVE_SEEK, FileException::badSeek},
      {ERROR_IO_INCOMPLETE, FileException::hardIO},
      {ERROR_SHARING_VIOLATION, FileException::sharingViolation},
      {ERROR_LOCK_FAILED, FileException::lockViolation},
      {ERROR_DISK_FULL, FileException::diskFull},
      {ERROR_HANDLE_EOF, FileException::endOfFile},
      {9999, FileException::genericException},
  };
  for (const auto& c : cases) {
    // EXPECT_EQ lets the loop go on after a mismatch, so this trace is what ties a failure to its
    // error number.
    SCOPED_TRACE(c.error);
    EXPECT_EQ(FileException::CauseFromSystemError(c.error), c.cause);
  }
}

}  // namespace
}  // namespace scornsmith
