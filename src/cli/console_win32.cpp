// The standard streams on Windows. They pass bytes as they are (binary mode): a data file goes
// through "-" whole, and lines end in LF as on every other system. A console is switched to
// UTF-8, the tool's output encoding, for the run and gets its own code page back at exit.
#include <windows.h>
// The C runtime's stream modes.
#include <fcntl.h>
#include <io.h>

#include <cstdio>

namespace {

class StandardStreams {
 public:
  StandardStreams() : previous(GetConsoleOutputCP()) {
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    if (previous != 0) SetConsoleOutputCP(CP_UTF8);
  }
  ~StandardStreams() {
    if (previous != 0) SetConsoleOutputCP(previous);
  }
  StandardStreams(const StandardStreams&) = delete;
  StandardStreams& operator=(const StandardStreams&) = delete;

 private:
  UINT previous;  // 0 when the process has no console
};

const StandardStreams streams;

}  // namespace
