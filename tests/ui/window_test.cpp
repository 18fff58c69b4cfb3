/*
 * Runs the main window inside a private directory tree and drives it by sending its controls the
 * events a user's action would cause. The constructor prepares the directories, the environment
 * variable and the recording platform, so a test can write a data file or profile before it calls
 * Open. The action methods work on the open window and need Open first. Events and deferred work
 * run only while the test pumps them, as no main loop is running here.
 */
#include "window_test.h"

#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "data/insult_data.h"
#include "settings/profile_settings.h"
#include "support/platform.h"

namespace scornsmith::testing {

bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  // The condition is tested before the clock, so one that already holds succeeds without waiting,
  // even with a limit of zero.
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    wxYield();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

void Pump() {
  for (int i = 0; i < 5; ++i) {
    wxYield();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

WindowTest::WindowTest() {
  namespace fs = std::filesystem;
  work = root / "work";
  config = root / "config";
  fs::create_directories(work);
  fs::create_directories(config);
  if (const char* old = std::getenv(kConfigurationVariable)) {
    hadConfig = true;
    // Copies the text, because the pointer from getenv may not survive the change to the variable
    // below.
    previousConfig = old;
  }
  SetEnvironment(kConfigurationVariable, config);
  inWork = std::make_unique<CurrentDirectory>(work);
  scope = std::make_unique<PlatformScope>(platform);
}

WindowTest::~WindowTest() {
  // The window goes first, while the platform, directory and configuration it was opened with are
  // still in place. The rest is undone in the reverse order of the constructor.
  Close();
  scope.reset();
  inWork.reset();
  SetEnvironment(kConfigurationVariable, hadConfig ? previousConfig.c_str() : nullptr);
}

void WindowTest::WriteDataFile(const ListSizes& sizes) {
  InsultData store;
  for (ListKey key = 0; key < sizes.size(); ++key) {
    WordList words;
    for (int i = 0; i < sizes[key]; ++i)
      words.push_back(std::to_string(key) + "-" + std::to_string(i) + "-wordy");
    store.SetList(key, words);
  }
  FileException error;
  // The file name is relative and so lands in the work directory. A failed assertion leaves only
  // this method; the calling test goes on.
  ASSERT_TRUE(store.Save(kDefaultDataFileName, &error)) << error.GetErrorMessage();
}

void WindowTest::WriteProfile(const std::string& lines) {
  std::filesystem::create_directories(config + "/scornsmith");
  // The temporary stream closes at the end of the statement, so the file is complete on return.
  // Binary mode keeps the line ends just as the caller wrote them.
  std::ofstream(config + "/scornsmith/Scornsmith.ini", std::ios::binary) << "[settings]\n" << lines;
}

std::string WindowTest::Profile() const { return ReadFile(config + "/scornsmith/Scornsmith.ini"); }

bool WindowTest::ProfileExists() const {
  return std::filesystem::exists(config + "/scornsmith/Scornsmith.ini");
}

MainDialog& WindowTest::Open() {
  window = new MainDialog(ProgramSettings());
  // Set before the window is created; a request for the About window is only counted.
  window->SetAboutOpener([this](MainDialog&) { ++aboutOpened; });
  EXPECT_TRUE(window->CreateWindow());
  window->Show();
  PumpUntil([this] { return window->IsShownOnScreen(); });
  Pump();
  return *window;
}

void WindowTest::Close() {
  if (!window) return;
  window->Destroy();
  window = nullptr;
  // wx puts off deleting a top-level window until idle time, which this gives it. The pointer is
  // already null, so a second Close does nothing.
  Pump();
}

void WindowTest::Click(wxWindow* button) {
  ASSERT_NE(button, nullptr);
  wxCommandEvent event(wxEVT_BUTTON, button->GetId());
  event.SetEventObject(button);
  // The handlers run before this returns. Nothing here checks that the button is enabled or
  // visible.
  button->ProcessWindowEvent(event);
}

void WindowTest::Toggle(wxCheckBox* box) {
  ASSERT_NE(box, nullptr);
  // SetValue sends no event, so one is built by hand. The box changes first, so that a handler
  // reading either the box or the event sees the new state.
  box->SetValue(!box->GetValue());
  wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
  event.SetEventObject(box);
  event.SetInt(box->GetValue() ? 1 : 0);
  box->ProcessWindowEvent(event);
}

void WindowTest::Choose(wxChoice* list, int index) {
  ASSERT_NE(list, nullptr);
  list->SetSelection(index);
  wxCommandEvent event(wxEVT_CHOICE, list->GetId());
  event.SetEventObject(list);
  event.SetInt(index);
  list->ProcessWindowEvent(event);
}

void WindowTest::ChooseTab(int index) {
  // SetSelection sends the change notice a user's click sends.
  window->StyleTabs()->SetSelection(static_cast<std::size_t>(index));
}

void WindowTest::TypeCount(const std::string& text) {
  // SetValue replaces the text and sends one change notice, as one keystroke does.
  Panel().Controls().countField->SetValue(wxString::FromUTF8(text));
}

}  // namespace scornsmith::testing
