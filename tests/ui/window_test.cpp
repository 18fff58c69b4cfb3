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
#include "ui/dialog_template.h"

namespace scornsmith::testing {

bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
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
  if (const char* old = std::getenv("XDG_CONFIG_HOME")) {
    hadConfig = true;
    previousConfig = old;
  }
  setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  inWork = std::make_unique<CurrentDirectory>(work);
  scope = std::make_unique<PlatformScope>(platform);
}

WindowTest::~WindowTest() {
  Close();
  scope.reset();
  inWork.reset();
  if (hadConfig) {
    setenv("XDG_CONFIG_HOME", previousConfig.c_str(), 1);
  } else {
    unsetenv("XDG_CONFIG_HOME");
  }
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
  ASSERT_TRUE(store.Save(kDefaultDataFileName, &error)) << error.GetErrorMessage();
}

void WindowTest::WriteProfile(const std::string& lines) {
  std::filesystem::create_directories(config + "/scornsmith");
  std::ofstream(config + "/scornsmith/Scornsmith.ini", std::ios::binary) << "[settings]\n" << lines;
}

std::string WindowTest::Profile() const { return ReadFile(config + "/scornsmith/Scornsmith.ini"); }

bool WindowTest::ProfileExists() const {
  return std::filesystem::exists(config + "/scornsmith/Scornsmith.ini");
}

MainDialog& WindowTest::Open() {
  window = new MainDialog(ProgramSettings());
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
  Pump();
}

wxWindow* WindowTest::Control(int id) {
  if (wxWindow* found = window->FindWindow(id)) return found;
  // The options panel builds its controls when first shown, or when one is asked for.
  const std::vector<ControlTemplate>& panel = BuiltInTemplate(103).controls;
  if (std::any_of(panel.begin(), panel.end(), [id](const auto& c) { return c.id == id; })) {
    return window->Options().Control(id);
  }
  ADD_FAILURE() << "no control " << id;
  return nullptr;
}

void WindowTest::Click(int id) {
  wxCommandEvent event(wxEVT_BUTTON, id);
  event.SetEventObject(Control(id));
  Control(id)->ProcessWindowEvent(event);
}

void WindowTest::Toggle(int id) {
  auto* box = dynamic_cast<wxCheckBox*>(Control(id));
  ASSERT_NE(box, nullptr);
  box->SetValue(!box->GetValue());
  wxCommandEvent event(wxEVT_CHECKBOX, id);
  event.SetEventObject(box);
  event.SetInt(box->GetValue() ? 1 : 0);
  box->ProcessWindowEvent(event);
}

void WindowTest::Choose(int id, int index) {
  auto* list = dynamic_cast<wxChoice*>(Control(id));
  ASSERT_NE(list, nullptr);
  list->SetSelection(index);
  wxCommandEvent event(wxEVT_CHOICE, id);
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
  Panel().CountField()->SetValue(wxString::FromUTF8(text));
}

}  // namespace scornsmith::testing
