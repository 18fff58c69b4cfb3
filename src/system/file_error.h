// What a failed file call means, on every system: the fifteen causes of the file-error record and
// the cause of each of this system's error codes (errno on POSIX systems, a Windows system error
// number on Windows), and the system's own words for a code.
#pragma once

#include <string>

namespace scornsmith {

// The causes, numbered as the data file's error record numbers them.
struct FileErrorCauses {
  enum Cause {
    none = 0,
    genericException = 1,
    fileNotFound = 2,
    badPath = 3,
    tooManyOpenFiles = 4,
    accessDenied = 5,
    invalidFile = 6,
    removeCurrentDir = 7,
    directoryFull = 8,
    badSeek = 9,
    hardIO = 10,
    sharingViolation = 11,
    lockViolation = 12,
    diskFull = 13,
    endOfFile = 14,
  };
};

// The cause of one of this system's error codes; genericException for anything unlisted. One file
// per system.
int FileErrorCause(long error);

// The system's text for an error code of its own ("Broken pipe"), in UTF-8, for messages.
std::string SystemErrorText(long error);

}  // namespace scornsmith
