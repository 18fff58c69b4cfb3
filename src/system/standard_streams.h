// The standard streams as the program was given them. Standard input, output and error closed by
// whoever started the program: left closed, the first file the program opens would take their
// place, and what is meant for them would go into that file (a report into a data file, an error
// line into the display's connection). Reads and writes go through the descriptors as they stand,
// at their offsets, and never open a stream again by a name.
#pragma once

#include <cstddef>
#include <string>

namespace scornsmith {

// Makes the streams safe to use, called first thing in main, before anything opens a file: on
// POSIX systems opens the null device on each of descriptors 0, 1 and 2 that is closed,
// remembering which were; on Windows sets the C runtime's streams to pass bytes as they are and
// a console to UTF-8.
void PrepareStandardStreams();

// Whether stream fd (0, 1 or 2) was closed when the program started, so that a use of it can be
// refused as a bad descriptor rather than read as empty or written to nothing.
bool StandardStreamWasClosed(int fd);

// Reads what standard input gives at once, at most count bytes; got is 0 at its end. Both give
// the system's error code, 0 for success (SystemErrorText words it).
int ReadStandardInput(char* out, std::size_t count, std::size_t& got);
// Writes all of the bytes to standard output.
int WriteStandardOutput(const char* bytes, std::size_t count);

// Whether standard input or output (fd 0 or 1) is the file at path, which writing one from the
// other would destroy: the same file by its identity on the disk, however it is named. False
// where the system cannot tell.
bool IsStandardStreamFile(int fd, const std::string& path);

}  // namespace scornsmith
