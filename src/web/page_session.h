// What the page holds of the engine: the loaded word lists, each style's history, and the seed
// and count of each text in it, so that the text shown can be handed on as a link that repeats
// its run.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/insult_engine.h"

namespace scornsmith::web {

class PageSession {
 public:
  PageSession();

  // Loads the data file called name from its bytes (null: there is no such file). The first
  // load keeps what it gives, as the window does, which for a refused file is every slot empty;
  // a later refused file leaves the lists and histories as they were. Message() then says why.
  DataLoadOutcome::Result Load(const std::string& name, const std::string* bytes);
  // What the user is told of the last load; empty when the file loaded.
  const std::string& Message() const { return message; }

  // The caller keeps style within 0 to 2.
  void SetStyle(StyleIndex style) { engine->SetStyle(style); }
  // Composes count insults from seed, as "scornsmith-cli --seed SEED -n COUNT" prints them.
  std::string Generate(std::uint32_t seed, std::int16_t count, bool capitalise);
  std::string Back();
  std::string Forward();
  std::string CurrentText() const;
  std::string CombinationLabel() const;
  int HistoryState() const { return engine->HistoryState(); }
  int HistorySize() const { return engine->HistorySize(); }

  // How the current style's current text was made.
  struct Run {
    std::uint32_t seed = 0;
    std::int16_t count = 0;
    bool capitalise = true;
  };
  // False when the current style shows no text of its own.
  bool CurrentRun(Run& run) const;

 private:
  // Each style's runs beside its history, and the history's cursor, which may rest one place
  // past either end as the history's does.
  struct Runs {
    std::vector<Run> runs;
    int cursor = 0;
  };
  Runs& CurrentRuns() { return runs[static_cast<std::size_t>(engine->CurrentStyle())]; }
  const Runs& CurrentRuns() const { return runs[static_cast<std::size_t>(engine->CurrentStyle())]; }

  std::unique_ptr<InsultEngine> engine;
  std::array<Runs, kStyleCount> runs;
  bool loadedOnce = false;
  std::string message;
};

}  // namespace scornsmith::web
