// What DataFile asks of the system, one file per system (data_file_posix.cpp,
// data_file_win32.cpp): a file opened for reading, or a write that takes the old file's place
// once finished. Each call gives the system's error code, 0 for success.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "data/data_file.h"

namespace scornsmith {

// The system's codes for a file that is not there, and for a call on no open file.
extern const int kFileNotFoundError;
extern const int kNoFileError;

// Opens name for reading (a regular file only; size is then its size) or for writing.
int OpenSystemFile(const std::string& name, DataFile::Mode mode, SystemFilePointer& file,
                   std::uint64_t& size);
// Reads up to count bytes into out; got is how many, less than count only at the end.
int ReadSystemFile(SystemFile& file, char* out, std::size_t count, std::size_t& got);
int WriteSystemFile(SystemFile& file, const char* bytes, std::size_t count);
// Puts the written contents in the old file's place.
int CommitSystemFile(SystemFile& file);

}  // namespace scornsmith
