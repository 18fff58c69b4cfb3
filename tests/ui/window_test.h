// A fixture for window tests: a temporary working directory (where the data file is looked
// for) and configuration directory (where the profile lives), the recording platform, and
// verbs that act on the windows as a user would.
#pragma once

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "support/recording_platform.h"
#include "support/temp_dir.h"
#include "ui/windows/main_dialog.h"

namespace scornsmith::testing {

// Pumps the event loop until done() holds or the time is up; returns done().
bool PumpUntil(const std::function<bool()>& done,
               std::chrono::milliseconds limit = std::chrono::seconds(3));
// Lets pending events and idle work run for a moment.
void Pump();

class WindowTest : public ::testing::Test {
 public:
  // Sizes of the twelve word lists of a data file (keys 0 to 11).
  using ListSizes = std::array<int, 12>;
  // Shakespearean 10x10x10 (999 combinations), Modern 7x11x13x1 (1,000), Arabian 10x10x10x10x10
  // (99,999).
  static constexpr ListSizes kSmallLists = {10, 10, 10, 7, 11, 13, 1, 10, 10, 10, 10, 10};

  WindowTest();
  ~WindowTest() override;

  // Writes insultdata.dat into the working directory; list k holds words "k-0-wordy", "k-1-wordy",
  // ..., long enough that one Arabian insult wraps in the text box
  void WriteDataFile(const ListSizes& sizes = kSmallLists);
  // Writes the profile file with these lines under [settings].
  void WriteProfile(const std::string& lines);
  // The profile file's text; empty when there is none.
  std::string Profile() const;
  bool ProfileExists() const;

  // Makes the main window, initialises and shows it.
  MainDialog& Open();
  void Close();

  // What a user's action sends: a click, a check box toggled, a list entry or tab chosen, the
  // count field's text replaced (one change).
  void Click(wxWindow* button);
  void Toggle(wxCheckBox* box);
  void Choose(wxChoice* list, int index);
  void ChooseTab(int index);
  void TypeCount(const std::string& text);

  OptionsPanel& Panel() { return window->Panel(); }
  // The main window's own controls, and the selected tab's page with its controls.
  const MainDialog::WindowControls& Main() const { return window->Controls(); }
  const MainDialog::StylePage& Page() const { return window->Page(); }

  TempDir root;
  std::string work;
  std::string config;
  RecordingPlatform platform;
  MainDialog* window = nullptr;
  int aboutOpened = 0;

 private:
  std::unique_ptr<CurrentDirectory> inWork;
  std::unique_ptr<PlatformScope> scope;
  std::string previousConfig;
  bool hadConfig = false;
};

}  // namespace scornsmith::testing
