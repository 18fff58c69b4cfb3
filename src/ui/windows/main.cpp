// The desktop program's entry point: answers --help and --version before the toolkit starts (they
// need no display), refuses what it does not know, then runs MainApp and ends with status 0 once
// the main window has closed.
#include <wx/app.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "app/texts.h"
#include "system/standard_streams.h"
#include "ui/windows/main_app.h"

namespace {

constexpr char kUsage[] =
    "Usage: scornsmith [--display=DISPLAY] [--verbose]\n"
    "       scornsmith --help | --version\n"
    "Composes insults in a window. --display names the X display to use, --verbose lets the\n"
    "toolkit log more. The command-line tool is scornsmith-cli.\n";

// Standard output's text written out: 0, or 1 when the system refused it.
int Printed(const char* text) {
  std::fputs(text, stdout);
  if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) return 0;
  std::fprintf(stderr, "scornsmith: standard output: %s\n", std::strerror(errno));
  return 1;
}

// The exit status when the arguments end the program before the window opens: after --help or
// --version, or for an argument it does not take.
std::optional<int> EarlyExit(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "-h" || arg == "--help") return Printed(kUsage);
    if (arg == "--version") {
      return Printed(scornsmith::VersionLines("scornsmith").c_str());
    }
    if (arg == "--verbose" || arg.starts_with("--display=")) continue;
    if (arg == "--display") {
      if (++i < argc) continue;
      std::fputs(
          scornsmith::UsageErrorLines("scornsmith", scornsmith::OptionNeedsValueText(arg)).c_str(),
          stderr);
      return 2;
    }
    const std::string mistake = arg.starts_with("-") ? scornsmith::UnknownOptionText(arg)
                                                     : scornsmith::UnexpectedArgumentText(arg);
    std::fputs(scornsmith::UsageErrorLines("scornsmith", mistake).c_str(), stderr);
    return 2;
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  scornsmith::PrepareStandardStreams();
  if (const auto status = EarlyExit(argc, argv)) return *status;
  wxApp::SetInstance(new scornsmith::MainApp);
  if (!wxEntryStart(argc, argv)) {
    std::fprintf(stderr, "scornsmith: cannot open a window (is there a display?)\n");
    return 1;
  }
  wxTheApp->CallOnInit();
  wxTheApp->OnExit();
  wxEntryCleanup();
  return 0;
}
