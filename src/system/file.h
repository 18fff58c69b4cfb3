// The files the data layer reads and writes, one file per system (file_posix.cpp, file_win32.cpp,
// file_memory.cpp): a named file opened for reading, a write that takes the old file's place once
// finished, and the standard streams as they stand. Each call gives the system's error code, 0
// for success.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace scornsmith {

enum class FileMode { read, write };

// The system's side of an open file; closing it discards an unfinished write.
struct SystemFile;
struct SystemFileCloser {
  void operator()(SystemFile* file) const;
};
using SystemFilePointer = std::unique_ptr<SystemFile, SystemFileCloser>;

// The system's codes for a file that is not there, and for a call on no open file.
extern const int kFileNotFoundError;
extern const int kNoFileError;

// Opens name for reading (a regular file only; size is then its size) or for writing: a regular
// file is replaced whole (file_replace.h on POSIX systems), a device or FIFO written straight.
int OpenSystemFile(const std::string& name, FileMode mode, SystemFilePointer& file,
                   std::uint64_t& size);
// Standard input for reading, standard output for writing, through their descriptors as the
// program was given them: read from where they stand and never opened again by a name. A stream
// closed when the program started gives the system's code for a bad descriptor.
int OpenStandardStream(FileMode mode, SystemFilePointer& file);
// Reads up to count bytes into out; got is how many, less than count only at the end.
int ReadSystemFile(SystemFile& file, char* out, std::size_t count, std::size_t& got);
int WriteSystemFile(SystemFile& file, const char* bytes, std::size_t count);
// Puts the written contents in the old file's place; nothing for a stream.
int CommitSystemFile(SystemFile& file);

}  // namespace scornsmith
