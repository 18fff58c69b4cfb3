// Texts and cause tables of the file and archive failures.
#include "data/exceptions.h"

#include <new>
#include <stdexcept>
#include <utility>

#include "data/placeholder.h"

namespace scornsmith {

namespace {

// Turns the failures of file access and of data file reading into sentences for the user. A file
// failure picks its sentence from this table by cause number, an archive failure by a switch, and
// both then put the file name in place of "%1". DescribeFailure is the way in for callers holding
// a plain std::exception, while what() serves code that knows only the standard interface. The
// table is indexed directly, so its order must follow the numbering of the causes.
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
  // A file name that itself contains "%1" stays as it is, since inserted text is not searched
  // again.
  return FillPlaceholder(text, "%1", fileName.empty() ? "an unnamed file" : fileName);
}

}  // namespace

const char* Exception::what() const noexcept {
  try {
    // Kept in the object because the returned pointer must outlive this call; the next what() on
    // the same object overwrites it.
    whatText = GetErrorMessage();
  } catch (...) {
    // Building the text allocates and can throw, which would end the program in a noexcept
    // function.
    return "error";
  }
  return whatText.c_str();
}

FileException::FileException(int cause, long osError, std::string fileName)
    : cause(cause), osError(osError), fileName(std::move(fileName)) {}

std::string FileException::GetErrorMessage() const {
  // A cause outside the range would read past the table, so it takes the generic text.
  const int index = (cause >= none && cause <= endOfFile) ? cause : genericException;
  return FillFileName(kFileCauseTexts[index], fileName);
}

FileException FileException::FromSystemError(int error, std::string fileName) {
  return FileException(CauseFromSystemError(error), error, std::move(fileName));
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
    // Also reached by none, genericException and unlisted numbers: cause 2 with "a.dat" gives "An
    // unexpected error occurred while reading a.dat."
    default:
      return FillFileName("An unexpected error occurred while reading %1.", fileName);
  }
}

std::string DescribeFailure(const std::exception& failure) {
  // Asks for the message directly, as what() could shorten it to "error".
  if (const auto* own = dynamic_cast<const Exception*>(&failure)) return own->GetErrorMessage();
  if (dynamic_cast<const std::bad_alloc*>(&failure) != nullptr) return "Out of memory.";
  return failure.what();
}

}  // namespace scornsmith
