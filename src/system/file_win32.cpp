// Windows file access for the data-file archive, through the system's own file calls: bytes pass
// as they are (no text-mode translation, which would corrupt the scrambled strings), failures
// carry Windows error codes, and a write builds a temporary file beside the target and moves it
// over the old one with MoveFileEx, so a reader sees either the old file or the new one, whole.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "system/file.h"
#include "system/file_name.h"
#include "system/win32_io.h"

namespace scornsmith {
namespace {

// Names are UTF-8 (file_name.h), whatever the system's ANSI code page.
std::wstring ToWide(const std::string& text) { return PathOf(text).wstring(); }

// A name beside the target that no other file has: the target's name, a dot and 16 hex digits.
std::string TempNameFor(const std::string& name, unsigned attempt) {
  static unsigned counter = 0;
  const unsigned long long mix =
      (GetTickCount64() << 20) ^ (GetCurrentProcessId() << 8) ^ (++counter * 2654435761u) ^ attempt;
  char suffix[20];
  std::snprintf(suffix, sizeof suffix, ".%016llx", mix);
  return name + suffix;
}

}  // namespace

// The Windows handle; for a write, the file it replaces and the temporary it goes into. A
// standard stream's handle belongs to the process and is not closed.
struct SystemFile {
  HANDLE handle = INVALID_HANDLE_VALUE;
  std::string name;
  std::string tempName;
  bool stream = false;
};

void SystemFileCloser::operator()(SystemFile* file) const {
  if (file->handle != INVALID_HANDLE_VALUE && !file->stream) CloseHandle(file->handle);
  if (!file->tempName.empty()) DeleteFileW(ToWide(file->tempName).c_str());
  delete file;
}

const int kFileNotFoundError = ERROR_FILE_NOT_FOUND;
const int kNoFileError = ERROR_INVALID_HANDLE;

int OpenSystemFile(const std::string& name, FileMode mode, SystemFilePointer& file,
                   std::uint64_t& size) {
  const std::wstring path = ToWide(name);
  HANDLE handle = INVALID_HANDLE_VALUE;
  std::string temp;
  if (mode == FileMode::read) {
    // Others may read, write and replace the file (as our own writes do) while it is being read,
    // as on POSIX systems, where a read takes no lock.
    handle = CreateFileW(path.c_str(), GENERIC_READ,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return static_cast<int>(GetLastError());
    LARGE_INTEGER length{};
    if (!GetFileSizeEx(handle, &length)) {
      const DWORD code = GetLastError();
      CloseHandle(handle);
      return static_cast<int>(code);
    }
    size = length.QuadPart > 0 ? static_cast<std::uint64_t>(length.QuadPart) : 0;
  } else {
    // The old file must be one we may replace, as an in-place write would require.
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0) {
      return ERROR_ACCESS_DENIED;
    }
    for (unsigned attempt = 0; handle == INVALID_HANDLE_VALUE; ++attempt) {
      temp = TempNameFor(name, attempt);
      handle = CreateFileW(ToWide(temp).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
      if (handle == INVALID_HANDLE_VALUE &&
          (GetLastError() != ERROR_FILE_EXISTS || attempt == 100)) {
        return static_cast<int>(GetLastError());
      }
    }
    size = 0;
  }
  file.reset(new SystemFile{handle, name, std::move(temp), false});
  return 0;
}

int OpenStandardStream(FileMode mode, SystemFilePointer& file) {
  const HANDLE handle = GetStdHandle(mode == FileMode::read ? STD_INPUT_HANDLE : STD_OUTPUT_HANDLE);
  if (handle == INVALID_HANDLE_VALUE || handle == nullptr) return ERROR_INVALID_HANDLE;
  file.reset(new SystemFile{handle, {}, {}, true});
  return 0;
}

int ReadSystemFile(SystemFile& file, char* out, std::size_t count, std::size_t& got) {
  got = 0;
  while (got < count) {
    std::size_t part = 0;
    if (const int error = ReadHandle(file.handle, out + got, count - got, part)) return error;
    if (part == 0) break;
    got += part;
  }
  return 0;
}

int WriteSystemFile(SystemFile& file, const char* bytes, std::size_t count) {
  return WriteHandle(file.handle, bytes, count);
}

int CommitSystemFile(SystemFile& file) {
  if (file.stream || file.handle == INVALID_HANDLE_VALUE) return 0;
  if (!FlushFileBuffers(file.handle)) return static_cast<int>(GetLastError());
  const HANDLE handle = file.handle;
  file.handle = INVALID_HANDLE_VALUE;
  if (!CloseHandle(handle)) return static_cast<int>(GetLastError());
  // Write-through: the call returns once the move is on the disk.
  if (!MoveFileExW(ToWide(file.tempName).c_str(), ToWide(file.name).c_str(),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return static_cast<int>(GetLastError());
  }
  file.tempName.clear();
  return 0;
}

}  // namespace scornsmith
