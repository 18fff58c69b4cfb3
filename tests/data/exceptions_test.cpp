// The file-error record's texts and the text of each failure a load or save can end with.
#include "data/exceptions.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>

namespace scornsmith {
namespace {

// Covers the cause texts with the file name filled in. An empty name reads as "an unnamed file",
// and 42, which matches no known cause, gets the unknown-error text instead of failing.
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
    // The system error is -1 throughout, since the text is expected to depend on cause and name
    // alone.
    EXPECT_EQ(FileException(c.cause, -1, c.name).GetErrorMessage(), c.message);
  }
}

TEST(DescribeFailureTest, GivesEachFailureItsOwnText) {
  // Running out of data reads the same here as the endOfFile cause of a file error.
  EXPECT_EQ(DescribeFailure(ArchiveException(ArchiveException::endOfFile, "insultdata.dat")),
            "An attempt was made to access insultdata.dat past its end.");
  EXPECT_EQ(DescribeFailure(FileException(FileException::diskFull, 28, "a.dat")),
            "Disk full while accessing a.dat.");
  EXPECT_EQ(DescribeFailure(std::bad_alloc()), "Out of memory.");
  // An exception without a text of its own here passes on its what() unchanged, unlike bad_alloc,
  // whose what() varies between libraries.
  EXPECT_EQ(DescribeFailure(std::runtime_error("plain")), "plain");
}

}  // namespace
}  // namespace scornsmith
