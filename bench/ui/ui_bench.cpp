// What a user waits for in the window: start-up until the first text is shown, and a press of
// "&Again please!" until the text is shown and the window answers again, for 1, 500 and 32,767
// insults. Each sits next to its floor: a minimal wx dialog's start-up, and the bare cost of
// putting the same text into a wx text box of the same size (scrolled to its end, as the window
// does above six insults).
//
// "answer_ms" is the press itself plus the longest single pass of the event loop after it: the
// longest time input waits. "settled_ms" runs until the loop has nothing left to do.
#include <benchmark/benchmark.h>
#include <glib.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/init.h>
#include <wx/textctrl.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/insult_data.h"
#include "settings/profile_settings.h"
#include "support/temp_dir.h"
#include "ui/main_dialog.h"
#include "ui/recording_platform.h"

extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace scornsmith {
namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct Settle {
  double longestPassMs = 0;
  double totalMs = 0;
};

// Runs the event loop until it has nothing left to do (two quiet checks in a row).
Settle RunUntilIdle() {
  Settle s;
  const auto start = Clock::now();
  int quiet = 0;
  while (quiet < 2) {
    if (wxTheApp->HasPendingEvents()) wxTheApp->ProcessPendingEvents();
    const auto before = Clock::now();
    const bool worked = g_main_context_iteration(nullptr, FALSE);
    s.longestPassMs = std::max(s.longestPassMs, Ms(Clock::now() - before));
    if (worked) {
      quiet = 0;
    } else {
      ++quiet;
      g_usleep(2000);
    }
  }
  s.totalMs = Ms(Clock::now() - start);
  return s;
}

// Times each round of action until the event loop is idle again, and reports the longest wait
// for input (answer_ms) and the longest time to settle (settled_ms) over the rounds.
template <typename Action>
void TimeRounds(benchmark::State& state, Action action) {
  double answer = 0;
  double settled = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    action();
    const double handler = Ms(Clock::now() - start);
    const Settle after = RunUntilIdle();
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    answer = std::max(answer, handler + after.longestPassMs);
    settled = std::max(settled, handler + after.totalMs);
  }
  state.counters["answer_ms"] = answer;
  state.counters["settled_ms"] = settled;
}

// A working directory with a data file of the real size, and a configuration directory.
struct Setting {
  testing::TempDir root;
  RecordingPlatform platform;
  PlatformScope scope{platform};
  std::unique_ptr<testing::CurrentDirectory> here;
  Setting() {
    std::filesystem::create_directories(root / "config");
    setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    InsultData store;
    const int sizes[12] = {50, 50, 50, 60, 60, 60, 60, 40, 40, 40, 40, 40};
    for (ListKey key = 0; key < 12; ++key) {
      WordList words;
      for (int i = 0; i < sizes[key]; ++i) {
        words.push_back("word" + std::to_string(key) + "x" + std::to_string(i));
      }
      store.SetList(key, words);
    }
    FileException error;
    store.Save(root / kDefaultDataFileName, &error);
    here = std::make_unique<testing::CurrentDirectory>(root.Path());
  }
};

void StartUp(benchmark::State& state) {
  Setting setting;
  for (auto _ : state) {
    const auto start = Clock::now();
    auto* window = new MainDialog(ProgramSettings());
    window->CreateWindow();
    window->Show();
    RunUntilIdle();
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    if (window->OutputBox()->GetValue().empty()) state.SkipWithError("no first text");
    window->Destroy();
    RunUntilIdle();
  }
}

void MinimalDialogStartUp(benchmark::State& state) {
  for (auto _ : state) {
    const auto start = Clock::now();
    auto* dialog = new wxDialog(nullptr, wxID_ANY, "floor", wxDefaultPosition, wxSize(552, 276));
    auto* box = new wxTextCtrl(dialog, wxID_ANY, wxString(), wxPoint(24, 44), wxSize(350, 132),
                               wxTE_MULTILINE | wxTE_READONLY | wxTE_WORDWRAP);
    box->ChangeValue("May one short text\n");
    dialog->Show();
    RunUntilIdle();
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    dialog->Destroy();
    RunUntilIdle();
  }
}

void Press(benchmark::State& state) {
  Setting setting;
  auto* window = new MainDialog(ProgramSettings());
  window->CreateWindow();
  window->Show();
  RunUntilIdle();
  window->Options().CountField()->ChangeValue(std::to_string(state.range(0)));
  TimeRounds(state, [&] {
    wxCommandEvent press(wxEVT_BUTTON, MainDialog::kAgain);
    window->FindWindow(MainDialog::kAgain)->ProcessWindowEvent(press);
  });
  window->Destroy();
  RunUntilIdle();
}

// The same number of insults of the same length, put into a bare text box of the same size.
void BareTextBox(benchmark::State& state) {
  Setting setting;
  auto* probe = new MainDialog(ProgramSettings());
  probe->CreateWindow();
  probe->Options().CountField()->ChangeValue(std::to_string(state.range(0)));
  // A fresh text for every round, as each press makes one: the toolkit lays out a text it has
  // just shown again much faster.
  std::vector<wxString> texts;
  for (benchmark::IterationCount i = 0; i < state.max_iterations; ++i) {
    wxCommandEvent press(wxEVT_BUTTON, MainDialog::kAgain);
    probe->FindWindow(MainDialog::kAgain)->ProcessWindowEvent(press);
    texts.push_back(probe->OutputBox()->GetValue());
  }
  const wxSize size = probe->OutputBox()->GetSize();
  probe->Destroy();
  RunUntilIdle();

  auto* dialog = new wxDialog(nullptr, wxID_ANY, "floor", wxDefaultPosition, wxSize(552, 276));
  auto* box = new wxTextCtrl(dialog, wxID_ANY, wxString(), wxPoint(24, 44), size,
                             wxTE_MULTILINE | wxTE_READONLY | wxTE_WORDWRAP);
  dialog->Show();
  RunUntilIdle();
  std::size_t round = 0;
  TimeRounds(state, [&] {
    box->ChangeValue(texts[round++ % texts.size()]);
    // The window brings the end into view above six insults; so must its floor.
    if (state.range(0) > 6) box->ShowPosition(box->GetLastPosition());
  });
  dialog->Destroy();
  RunUntilIdle();
}

BENCHMARK(StartUp)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(MinimalDialogStartUp)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(Press)
    ->Arg(1)
    ->Arg(500)
    ->Arg(32767)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BareTextBox)
    ->Arg(1)
    ->Arg(500)
    ->Arg(32767)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
}  // namespace scornsmith

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  wxApp::SetInstance(new wxApp);
  if (!wxEntryStart(argc, argv)) {
    std::fprintf(stderr, "ui_bench: no display; run under xvfb-run -a\n");
    return 1;
  }
  wxTheApp->CallOnInit();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  wxTheApp->OnExit();
  wxEntryCleanup();
  return 0;
}
