// The load error from what the store reports, its texts, and the load that sorts them out.
#include "data/load_error.h"

#include <new>
#include <string>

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

namespace {

// Runs load (the store's, returning false when the file could not be opened or the read could not
// be set up) and sorts out how it ended.
template <typename Load>
DataLoadOutcome Sorted(InsultData& store, const std::string& name, Load load) {
  using Result = DataLoadOutcome::Result;
  DataLoadOutcome outcome;
  try {
    if (load(outcome.record)) {
      outcome.result = store.IsCurrentVersion() ? Result::loaded : Result::obsolete;
    } else if (outcome.record.cause == FileException::none) {
      // The file opened, but the store could not set up its reading: memory ran out.
      outcome.error = {LoadError::Kind::outOfMemory, 0, -1, name};
    } else {
      outcome.error = LoadError::FromRecord(outcome.record);
    }
  } catch (const std::exception& failure) {
    store.RemoveAll();
    outcome.result = Result::brokenOff;
    outcome.error = LoadError::FromFailure(failure, name);
  }
  return outcome;
}

}  // namespace

DataLoadOutcome LoadStore(InsultData& store, const std::string& fileName) {
  const std::string name = fileName.empty() ? kDefaultDataFileName : fileName;
  return Sorted(store, name, [&](FileException& record) { return store.Load(fileName, &record); });
}

DataLoadOutcome LoadStore(InsultData& store, DataFile& file) {
  return Sorted(store, file.Name(), [&](FileException&) { return store.Load(file); });
}

}  // namespace scornsmith
