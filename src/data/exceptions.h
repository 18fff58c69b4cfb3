// Failures of file access and of reading the data file, with the texts the user is shown.
#pragma once

#include <exception>
#include <string>

#include "system/file_error.h"

namespace scornsmith {

// Base of the failures that carry a user-facing message.
class Exception : public std::exception {
 public:
  virtual std::string GetErrorMessage() const = 0;
  const char* what() const noexcept override;

 private:
  mutable std::string whatText;
};

// A failed file operation: one of fifteen causes, the operating system's error code and the
// file name. Filled by a failed open; also thrown when the system refuses a read or write.
class FileException : public Exception, public FileErrorCauses {
 public:
  FileException() = default;
  FileException(int cause, long osError, std::string fileName);

  // The cause's text with "%1" replaced by the file name ("an unnamed file" when empty).
  std::string GetErrorMessage() const override;

  // The cause for an error code of this system (system/file_error.h).
  static int CauseFromSystemError(long error) { return FileErrorCause(error); }
  // A record for a failed system call: its error code, the cause and the file name.
  static FileException FromSystemError(int error, std::string fileName);

  int cause = none;
  long osError = -1;
  std::string fileName;
};

// A read of the data file that breaks off, or a string outside the format's limits.
class ArchiveException : public Exception {
 public:
  enum Cause {
    none = 0,
    genericException = 1,
    endOfFile = 3,
    // Our own: a string longer than the format allows.
    badString = 8,
    // Our own: a wide-text string whose length prefix is itself a wide-text marker.
    nestedWideString = 9,
    // Our own: more words than a data file may hold (kMaxDataFileWords).
    tooManyWords = 10,
    // Our own: more lists than a data file may hold (kMaxDataFileLists).
    tooManyLists = 11,
  };

  ArchiveException(int cause, std::string fileName);

  std::string GetErrorMessage() const override;

  int cause = none;
  std::string fileName;
};

// Turns any failure that can leave a load or save into the text the user is shown.
std::string DescribeFailure(const std::exception& failure);

}  // namespace scornsmith
