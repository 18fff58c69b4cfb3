// The load error from what the store reports, and its texts.
#include "data/load_error.h"

#include <new>

namespace scornsmith {

// Turns the record of a failed open or a caught exception into one plain value that outlives both;
// Message later rebuilds the matching exception just to get its text.
LoadError LoadError::FromRecord(const FileException& record) {
  return {Kind::file, record.cause, record.osError, record.fileName};
}

LoadError LoadError::FromFailure(const std::exception& failure, const std::string& path) {
  if (const auto* file = dynamic_cast<const FileException*>(&failure)) {
    return {Kind::file, file->cause, file->osError, file->fileName.empty() ? path : file->fileName};
  }
  if (const auto* archive = dynamic_cast<const ArchiveException*>(&failure)) {
    // The -1 fills systemError, since a format failure carries no system number.
    return {Kind::format, archive->cause, -1, archive->fileName.empty() ? path : archive->fileName};
  }
  if (dynamic_cast<const std::bad_alloc*>(&failure) != nullptr) {
    return {Kind::outOfMemory, 0, -1, path};
  }
  // Any other exception, such as std::length_error, counts as a broken format.
  return {Kind::format, ArchiveException::genericException, -1, path};
}

std::string LoadError::Message(const std::string& name) const {
  const std::string& shown = name.empty() ? path : name;
  switch (kind) {
    case Kind::none:
      return {};
    case Kind::file:
      return FileException(cause, systemError, shown).GetErrorMessage();
    case Kind::format:
      return ArchiveException(cause, shown).GetErrorMessage();
    case Kind::outOfMemory:
      return "Out of memory.";
  }
  // Reached only if kind holds a value outside the enumerators.
  return {};
}

}  // namespace scornsmith
