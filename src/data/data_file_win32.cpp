// Windows file access for the data-file archive, through the system's own file calls: bytes pass
// as they are (no text-mode translation, which would corrupt the scrambled strings), failures
// carry Windows error codes, and a write builds a temporary file beside the target and moves it
// over the old one with MoveFileEx, so a reader sees either the old file or the new one, whole.
//
// The descriptor kept by DataFile is a C runtime one wrapping the Windows handle, so the class
// keeps one shape on every system.
#include <windows.h>
// The C runtime's descriptors, which wrap the handles.
#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "data/data_file.h"

namespace scornsmith {
namespace {

std::wstring ToWide(const std::string& text) {
  if (text.empty()) return {};
  // Names are in the program's code page.
  const int length =
      MultiByteToWideChar(1252, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(1252, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
  return wide;
}

// A name beside the target that no other file has: the target's name, a dot and 16 hex digits.
std::string TempNameFor(const std::string& name, unsigned attempt) {
  static unsigned counter = 0;
  const unsigned long long mix =
      (GetTickCount64() << 20) ^ (GetCurrentProcessId() << 8) ^ (++counter * 2654435761u) ^ attempt;
  char suffix[20];
  std::snprintf(suffix, sizeof suffix, ".%016llx", mix);
  return name + suffix;
}

HANDLE HandleOf(int fd) { return reinterpret_cast<HANDLE>(_get_osfhandle(fd)); }

bool Fail(FileException* error, DWORD code, const std::string& name) {
  if (error != nullptr) *error = FileException::FromSystemError(static_cast<int>(code), name);
  return false;
}

// Chunks for ReadFile and WriteFile, whose counts are 32-bit.
constexpr std::size_t kMaxChunk = 1u << 30;

}  // namespace

DataFile::~DataFile() { Close(); }

bool DataFile::Open(const std::string& name, Mode mode, FileException* error) {
  Close();
  if (name.empty()) return Fail(error, ERROR_FILE_NOT_FOUND, name);
  const std::wstring path = ToWide(name);
  HANDLE handle = INVALID_HANDLE_VALUE;
  std::string temp;
  if (mode == Mode::read) {
    // Others may read, write and replace the file (as our own writes do) while it is being read,
    // as on POSIX systems: the command line's copy of standard input stays open for writing.
    handle = CreateFileW(path.c_str(), GENERIC_READ,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return Fail(error, GetLastError(), name);
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(handle, &size)) {
      const DWORD code = GetLastError();
      CloseHandle(handle);
      return Fail(error, code, name);
    }
    size_ = size.QuadPart > 0 ? static_cast<std::uint64_t>(size.QuadPart) : 0;
  } else {
    // The old file must be one we may replace, as an in-place write would require.
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0) {
      return Fail(error, ERROR_ACCESS_DENIED, name);
    }
    for (unsigned attempt = 0; handle == INVALID_HANDLE_VALUE; ++attempt) {
      temp = TempNameFor(name, attempt);
      handle = CreateFileW(ToWide(temp).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
      if (handle == INVALID_HANDLE_VALUE &&
          (GetLastError() != ERROR_FILE_EXISTS || attempt == 100)) {
        return Fail(error, GetLastError(), name);
      }
    }
    size_ = 0;
  }
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_BINARY);
  if (fd < 0) {
    CloseHandle(handle);
    if (!temp.empty()) DeleteFileW(ToWide(temp).c_str());
    return Fail(error, ERROR_TOO_MANY_OPEN_FILES, name);
  }
  fd_ = fd;
  tempName_ = std::move(temp);
  mode_ = mode;
  name_ = name;
  position_ = 0;
  return true;
}

std::size_t DataFile::Read(char* out, std::size_t count) {
  std::size_t done = 0;
  while (done < count) {
    const DWORD want = static_cast<DWORD>(std::min(count - done, kMaxChunk));
    DWORD got = 0;
    if (!ReadFile(HandleOf(fd_), out + done, want, &got, nullptr)) {
      ThrowSystemError(static_cast<int>(GetLastError()));
    }
    if (got == 0) break;
    done += got;
  }
  position_ += done;
  return done;
}

void DataFile::Write(const char* bytes, std::size_t count) {
  std::size_t done = 0;
  while (done < count) {
    const DWORD want = static_cast<DWORD>(std::min(count - done, kMaxChunk));
    DWORD put = 0;
    if (!WriteFile(HandleOf(fd_), bytes + done, want, &put, nullptr)) {
      ThrowSystemError(static_cast<int>(GetLastError()));
    }
    done += put;
  }
  position_ += done;
  size_ = position_;
}

void DataFile::Commit() {
  if (mode_ != Mode::write || fd_ < 0) return;
  if (!FlushFileBuffers(HandleOf(fd_))) ThrowSystemError(static_cast<int>(GetLastError()));
  const int fd = fd_;
  fd_ = -1;
  if (_close(fd) != 0) ThrowSystemError(ERROR_INVALID_HANDLE);
  // Write-through: the call returns once the move is on the disk.
  if (!MoveFileExW(ToWide(tempName_).c_str(), ToWide(name_).c_str(),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    ThrowSystemError(static_cast<int>(GetLastError()));
  }
  tempName_.clear();
}

void DataFile::Close() {
  if (fd_ >= 0) {
    _close(fd_);
    fd_ = -1;
  }
  if (!tempName_.empty()) {
    DeleteFileW(ToWide(tempName_).c_str());
    tempName_.clear();
  }
}

void DataFile::ThrowSystemError(int error) const {
  throw FileException::FromSystemError(error, name_);
}

}  // namespace scornsmith
