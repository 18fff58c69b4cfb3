// Why a data file could not be read, as one value: the kind of failure, the file, the cause and
// the system's error code. Each program words it at its own edge; Message gives the texts they
// all show.
#pragma once

#include <exception>
#include <string>

#include "data/exceptions.h"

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

}  // namespace scornsmith
