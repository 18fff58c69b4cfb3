#include "data/exceptions.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string>

namespace scornsmith {
namespace {

TEST(FileExceptionTest, MessageFillsTheFileName) {
  struct Case {
    int cause;
    const char* name;
    const char* message;
  };
  const Case cases[] = {
      {FileException::none, "insultdata.dat", "No error occurred."},
      {FileException::fileNotFound, "insultdata.dat", "insultdata.dat was not found."},
      {FileException::sharingViolation, "insultdata.dat",
       "A sharing violation occurred while accessing insultdata.dat."},
      {FileException::badSeek, "x.dat", "Seek failed on x.dat"},
      {FileException::endOfFile, "", "An attempt was made to access an unnamed file past its end."},
      {FileException::accessDenied, "", "Access to an unnamed file was denied."},
      {42, "odd.dat", "An unknown error occurred while accessing odd.dat."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    EXPECT_EQ(FileException(c.cause, -1, c.name).GetErrorMessage(), c.message);
  }
}

TEST(FileExceptionTest, BufferedMessageIsCutToFitWithItsTerminator) {
  const FileException error(FileException::fileNotFound, 2, std::string(300, 'n'));
  char buffer[256];
  std::memset(buffer, '#', sizeof buffer);
  ASSERT_TRUE(error.GetErrorMessage(buffer, 255));
  EXPECT_EQ(std::string(buffer), std::string(254, 'n'));
  EXPECT_EQ(buffer[255], '#');

  char tiny[1] = {'#'};
  EXPECT_TRUE(error.GetErrorMessage(tiny, 1));
  EXPECT_EQ(tiny[0], '\0');
  EXPECT_FALSE(error.GetErrorMessage(tiny, 0));
}

TEST(FileExceptionTest, SystemErrorsMapToCauses) {
  struct Case {
    int error;
    int cause;
  };
  const Case posix[] = {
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
      {ETXTBSY, FileException::sharingViolation},
      {ENOLCK, FileException::lockViolation},
      {EINVAL, FileException::genericException},
      {12345, FileException::genericException},
  };
  for (const auto& c : posix) {
    SCOPED_TRACE(c.error);
    EXPECT_EQ(FileException::CauseFromErrno(c.error), c.cause);
  }
  const Case windows[] = {
      {2, FileException::fileNotFound},     {107, FileException::fileNotFound},
      {3, FileException::badPath},          {206, FileException::badPath},
      {4, FileException::tooManyOpenFiles}, {183, FileException::accessDenied},
      {193, FileException::invalidFile},    {145, FileException::removeCurrentDir},
      {62, FileException::directoryFull},   {131, FileException::badSeek},
      {996, FileException::hardIO},         {32, FileException::sharingViolation},
      {167, FileException::lockViolation},  {112, FileException::diskFull},
      {38, FileException::endOfFile},       {9999, FileException::genericException},
  };
  for (const auto& c : windows) {
    SCOPED_TRACE(c.error);
    EXPECT_EQ(FileException::CauseFromWindowsError(c.error), c.cause);
  }
}

TEST(DescribeFailureTest, GivesEachFailureItsOwnText) {
  EXPECT_EQ(DescribeFailure(ArchiveException(ArchiveException::endOfFile, "insultdata.dat")),
            "An attempt was made to access insultdata.dat past its end.");
  EXPECT_EQ(DescribeFailure(FileException(FileException::diskFull, 28, "a.dat")),
            "Disk full while accessing a.dat.");
  EXPECT_EQ(DescribeFailure(std::bad_alloc()), "Out of memory.");
  EXPECT_EQ(DescribeFailure(std::runtime_error("plain")), "plain");
}

}  // namespace
}  // namespace scornsmith
