// GoogleTest main for the window tests: starts the toolkit with a plain wx application, turns
// wx assertions into test failures, and leaves GTK's deliberate leaks unreported.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>

#include <cstdio>
#include <cstring>

// GTK keeps memory until exit by design; LeakSanitizer would fail every run for it. This is the
// same as running with ASAN_OPTIONS=detect_leaks=0, also for the test listing CTest asks for.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace {

void AssertToFailure(const wxString& file, int line, const wxString& func, const wxString& cond,
                     const wxString& message) {
  ADD_FAILURE_AT(file.utf8_str(), line) << "wx assertion in " << func.utf8_str() << ": "
                                        << cond.utf8_str() << " " << message.utf8_str();
}

bool Listing(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--gtest_list_tests") == 0) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  // Asked before GoogleTest takes its own flags out of argv: listing needs no display.
  const bool listing = Listing(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  if (listing) return RUN_ALL_TESTS();
  wxApp::SetInstance(new wxApp);
  if (!wxEntryStart(argc, argv)) {
    std::fprintf(stderr, "ui_test: no display; run under xvfb-run -a\n");
    return 1;
  }
  wxTheApp->SetAppName("scornsmith");
  wxTheApp->CallOnInit();
  wxSetAssertHandler(AssertToFailure);
  const int status = RUN_ALL_TESTS();
  wxTheApp->OnExit();
  wxEntryCleanup();
  return status;
}
