// Standard streams on Windows. The C runtime keeps descriptors 0 to 2 for them even when a
// program starts without them, and the programs open their files as handles, so no file can take
// a stream's place. Reads and writes go to the handles themselves; what the C runtime still
// writes (the error lines) passes its bytes as they are (binary mode), so lines end in LF as on
// every other system. A console is switched to UTF-8, the output's encoding, for the run and gets
// its own code page back at exit.
#include <windows.h>
// The C runtime's stream modes.
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstdlib>

#include "system/file_name.h"
#include "system/standard_streams.h"
#include "system/win32_io.h"

namespace scornsmith {
namespace {

UINT consoleCodePage = 0;  // the console's own, 0 when the process has none

void RestoreConsoleCodePage() { SetConsoleOutputCP(consoleCodePage); }

HANDLE StreamHandle(int fd) {
  const HANDLE handle = GetStdHandle(fd == 0 ? STD_INPUT_HANDLE : STD_OUTPUT_HANDLE);
  return handle == nullptr ? INVALID_HANDLE_VALUE : handle;
}

}  // namespace

void PrepareStandardStreams() {
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  consoleCodePage = GetConsoleOutputCP();
  if (consoleCodePage != 0) {
    SetConsoleOutputCP(CP_UTF8);
    std::atexit(RestoreConsoleCodePage);
  }
}

bool StandardStreamWasClosed(int fd) { return StreamHandle(fd) == INVALID_HANDLE_VALUE; }

int ReadStandardInput(char* out, std::size_t count, std::size_t& got) {
  got = 0;
  const HANDLE in = StreamHandle(0);
  if (in == INVALID_HANDLE_VALUE) return ERROR_INVALID_HANDLE;
  return ReadHandle(in, out, count, got);
}

int WriteStandardOutput(const char* bytes, std::size_t count) {
  const HANDLE out = StreamHandle(1);
  if (out == INVALID_HANDLE_VALUE) return ERROR_INVALID_HANDLE;
  return WriteHandle(out, bytes, count);
}

bool IsStandardStreamFile(int fd, const std::string& path) {
  const HANDLE stream = StreamHandle(fd);
  BY_HANDLE_FILE_INFORMATION streamInfo{}, fileInfo{};
  if (stream == INVALID_HANDLE_VALUE || GetFileType(stream) != FILE_TYPE_DISK ||
      !GetFileInformationByHandle(stream, &streamInfo)) {
    return false;
  }
  // Opened for no access at all, so that any file, open or locked, can be asked who it is.
  const HANDLE file = CreateFileW(PathOf(path).wstring().c_str(), 0,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  const bool known = GetFileInformationByHandle(file, &fileInfo);
  CloseHandle(file);
  return known && streamInfo.dwVolumeSerialNumber == fileInfo.dwVolumeSerialNumber &&
         streamInfo.nFileIndexHigh == fileInfo.nFileIndexHigh &&
         streamInfo.nFileIndexLow == fileInfo.nFileIndexLow;
}

}  // namespace scornsmith
