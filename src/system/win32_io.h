// Reading and writing a Windows handle: the one place the system library does so on Windows.
#pragma once

#include <windows.h>

#include <cstddef>

namespace scornsmith {

// Reads what one call gives, at most count bytes; got is 0 at the end, which for a pipe is its
// writer closing it. Gives the Windows error code, 0 for success.
int ReadHandle(HANDLE handle, char* out, std::size_t count, std::size_t& got);
// Writes all of the bytes.
int WriteHandle(HANDLE handle, const char* bytes, std::size_t count);

}  // namespace scornsmith
