// Whole writes and single reads of a handle, in chunks that the calls' 32-bit counts hold.
#include "system/win32_io.h"

#include <algorithm>

namespace scornsmith {
namespace {

constexpr std::size_t kMaxChunk = 1u << 30;

}  // namespace

int ReadHandle(HANDLE handle, char* out, std::size_t count, std::size_t& got) {
  got = 0;
  DWORD part = 0;
  if (!ReadFile(handle, out, static_cast<DWORD>(std::min(count, kMaxChunk)), &part, nullptr)) {
    const DWORD error = GetLastError();
    return error == ERROR_BROKEN_PIPE ? 0 : static_cast<int>(error);
  }
  got = part;
  return 0;
}

int WriteHandle(HANDLE handle, const char* bytes, std::size_t count) {
  while (count > 0) {
    DWORD put = 0;
    if (!WriteFile(handle, bytes, static_cast<DWORD>(std::min(count, kMaxChunk)), &put, nullptr)) {
      return static_cast<int>(GetLastError());
    }
    bytes += put;
    count -= put;
  }
  return 0;
}

}  // namespace scornsmith
