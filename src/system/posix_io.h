// Reading and writing a POSIX descriptor whole, a signal's interruption retried: the one place
// the system library does so.
#pragma once

#include <cstddef>

namespace scornsmith {

// Reads up to count bytes into out; got is how many, less than count only at the end. Gives
// errno, 0 for success.
int ReadFully(int fd, char* out, std::size_t count, std::size_t& got);
// Reads what one call gives, at most count bytes (0 at the end).
int ReadOnce(int fd, char* out, std::size_t count, std::size_t& got);
int WriteFully(int fd, const char* bytes, std::size_t count);

}  // namespace scornsmith
