// Texts and cause tables of the file and archive failures.
#include "data/exceptions.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <stdexcept>
#include <utility>

namespace scornsmith {

namespace {

constexpr const char* kFileCauseTexts[] = {
    "No error occurred.",
    "An unknown error occurred while accessing %1.",
    "%1 was not found.",
    "%1 contains an invalid path.",
    "%1 could not be opened because there are too many open files.",
    "Access to %1 was denied.",
    "An invalid file handle was associated with %1.",
    "%1 could not be removed because it is the current directory.",
    "%1 could not be created because the directory is full.",
    "Seek failed on %1",
    "A hardware I/O error was reported while accessing %1.",
    "A sharing violation occurred while accessing %1.",
    "A locking violation occurred while accessing %1.",
    "Disk full while accessing %1.",
    "An attempt was made to access %1 past its end.",
};

// Replaces every "%1" in text with the file name, or "an unnamed file" when there is none.
std::string FillFileName(const char* text, const std::string& fileName) {
  const std::string name = fileName.empty() ? "an unnamed file" : fileName;
  std::string result;
  for (const char* p = text; *p != '\0'; ++p) {
    if (p[0] == '%' && p[1] == '1') {
      result += name;
      ++p;
    } else {
      result += *p;
    }
  }
  return result;
}

}  // namespace

bool Exception::GetErrorMessage(char* buffer, std::size_t maxChars) const {
  if (buffer == nullptr || maxChars == 0) return false;
  const std::string message = GetErrorMessage();
  const std::size_t length = std::min(message.size(), maxChars - 1);
  std::memcpy(buffer, message.data(), length);
  buffer[length] = '\0';
  return true;
}

const char* Exception::what() const noexcept {
  try {
    what_ = GetErrorMessage();
  } catch (...) {
    return "error";
  }
  return what_.c_str();
}

FileException::FileException(int cause, long osError, std::string fileName)
    : cause(cause), osError(osError), fileName(std::move(fileName)) {}

std::string FileException::GetErrorMessage() const {
  const int index = (cause >= none && cause <= endOfFile) ? cause : genericException;
  return FillFileName(kFileCauseTexts[index], fileName);
}

int FileException::CauseFromErrno(int error) {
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
#ifdef EDQUOT  // not on Windows
    case EDQUOT:
#endif
    case EFBIG:
      return diskFull;
    default:
      return genericException;
  }
}

int FileException::CauseFromWindowsError(long error) {
  switch (error) {
    case 0:
      return none;
    case 2:
    case 6:
    case 18:
    case 107:
      return fileNotFound;
    case 3:
    case 15:
    case 53:
    case 67:
    case 123:
    case 161:
    case 206:
      return badPath;
    case 4:
      return tooManyOpenFiles;
    case 5:
    case 12:
    case 19:
    case 65:
    case 80:
    case 170:
    case 183:
      return accessDenied;
    case 11:
    case 26:
    case 193:
      return invalidFile;
    case 16:
    case 145:
      return removeCurrentDir;
    case 62:
      return directoryFull;
    case 24:
    case 25:
    case 27:
    case 30:
    case 131:
      return badSeek;
    case 20:
    case 21:
    case 23:
    case 57:
    case 995:
    case 996:
      return hardIO;
    case 32:
      return sharingViolation;
    case 33:
    case 108:
    case 167:
      return lockViolation;
    case 39:
    case 112:
      return diskFull;
    case 38:
      return endOfFile;
    default:
      return genericException;
  }
}

FileException FileException::FromSystemError(int error, std::string fileName) {
#ifdef _WIN32
  return FileException(CauseFromWindowsError(error), error, std::move(fileName));
#else
  return FileException(CauseFromErrno(error), error, std::move(fileName));
#endif
}

ArchiveException::ArchiveException(int cause, std::string fileName)
    : cause(cause), fileName(std::move(fileName)) {}

std::string ArchiveException::GetErrorMessage() const {
  switch (cause) {
    case endOfFile:
      return FillFileName("An attempt was made to access %1 past its end.", fileName);
    case badString:
      return FillFileName(
          "%1 holds a string longer than the 32,766 bytes that the data file format allows.",
          fileName);
    case nestedWideString:
      return FillFileName(
          "%1 holds a wide-text string whose length is marked as wide text again, which the data "
          "file format does not allow.",
          fileName);
    case tooManyWords:
      return FillFileName(
          "%1 holds more than the 1,048,576 words that the data file format allows.", fileName);
    case tooManyLists:
      return FillFileName(
          "%1 holds more than the 1,048,576 lists that the data file format allows.", fileName);
    case readOnly:
      return FillFileName("An attempt was made to write to %1 while it was being read.", fileName);
    case writeOnly:
      return FillFileName("An attempt was made to read from %1 while it was being written.",
                          fileName);
    case badSchema:
      return FillFileName("%1 was written in an unsupported format.", fileName);
    default:
      return FillFileName("An unexpected error occurred while reading %1.", fileName);
  }
}

std::string DescribeFailure(const std::exception& failure) {
  if (const auto* own = dynamic_cast<const Exception*>(&failure)) return own->GetErrorMessage();
  if (dynamic_cast<const std::bad_alloc*>(&failure) != nullptr) return "Out of memory.";
  return failure.what();
}

}  // namespace scornsmith
