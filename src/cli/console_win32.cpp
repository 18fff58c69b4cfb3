// Text to a Windows console: the tool writes UTF-8, so for its run the console shows UTF-8,
// and gets back its own code page at exit. Output into a pipe or file stays UTF-8 as it is; the
// standard streams are in text mode, so lines end in CR LF as Windows text files do.
#include <windows.h>

namespace {

class Utf8Console {
 public:
  Utf8Console() : previous_(GetConsoleOutputCP()) {
    if (previous_ != 0) SetConsoleOutputCP(CP_UTF8);
  }
  ~Utf8Console() {
    if (previous_ != 0) SetConsoleOutputCP(previous_);
  }
  Utf8Console(const Utf8Console&) = delete;
  Utf8Console& operator=(const Utf8Console&) = delete;

 private:
  UINT previous_;  // 0 when the process has no console
};

const Utf8Console console;

}  // namespace
