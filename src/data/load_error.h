// Why a data file could not be read, as one value: the kind of failure, the file, the cause and
// the system's error code; and the one place where every way a load can end is sorted into one
// result. Each program words it at its own edge; Message gives the texts they all show.
#pragma once

#include <exception>
#include <string>

#include "data/data_file.h"
#include "data/exceptions.h"
#include "data/insult_data.h"

namespace scornsmith {

struct LoadError {
  enum class Kind {
    none,
    file,         // the system refused to open or read the file; cause is a FileException cause
    format,       // the file ended early or broke the format; cause is an ArchiveException cause
    outOfMemory,  // memory ran out
  };

  // The error of a file that could not be opened, from its file-error record.
  static LoadError FromRecord(const FileException& record);
  // The error of a failure that broke a read off; path stands in where the failure names no file.
  static LoadError FromFailure(const std::exception& failure, const std::string& path);

  // The text the user is shown, the file called name (its path when name is empty).
  std::string Message(const std::string& name = {}) const;

  Kind kind = Kind::none;
  int cause = 0;
  long systemError = -1;
  std::string path;
};

// What a load of the data file came to.
struct DataLoadOutcome {
  enum class Result {
    loaded,     // a current file, read whole
    notOpened,  // the file could not be opened (also before any load)
    brokenOff,  // the read broke off part-way; nothing of the file is kept
    obsolete,   // a file of another format version; nothing of it is read
  };
  Result result = Result::notOpened;
  // For notOpened and brokenOff, why; none otherwise. A read that broke off keeps the failure's
  // own kind and cause, which can say more than the file-error record's causes.
  LoadError error;
  // For notOpened, the file-error record of a file that could not be opened, as the store
  // filled it; cause none when memory ran out before the read began.
  FileException record{FileException::none, -1, std::string()};
};

// Reads the store from the file of that name (empty: "insultdata.dat"), or from a file opened
// already (a named file or standard input, data_file.h). A read that broke off leaves the store
// empty: the lists read before the failure would give one style that works and others that
// only show "????".
DataLoadOutcome LoadStore(InsultData& store, const std::string& fileName);
DataLoadOutcome LoadStore(InsultData& store, DataFile& file);

}  // namespace scornsmith
