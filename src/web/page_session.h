// What the page holds of the engine: the loaded word lists, and each style's history of texts in
// the form every program prints them, with the seed and count of each, so that the text shown
// can be handed on as a link that repeats its run.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/generation_history.h"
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
  // Composes count insults from seed, as "scornsmith-cli --seed SEED -n COUNT" prints them, and
  // makes them the current style's current text.
  std::string Generate(std::uint32_t seed, std::int16_t count, bool capitalise);
  std::string Back() { return Current().texts.Back(); }
  std::string Forward() { return Current().texts.Forward(); }
  std::string CurrentText() const { return Current().texts.CurrentText(); }
  std::string CombinationLabel() const;
  int HistoryState() const { return Current().texts.HistoryState(); }
  int HistorySize() const { return Current().texts.HistorySize(); }

  // How the current style's current text was made.
  struct Run {
    std::uint32_t seed = 0;
    std::int16_t count = 0;
    bool capitalise = true;
  };
  // False when the current style shows no text of its own.
  bool CurrentRun(Run& run) const;

 private:
  // One style's texts, and the run of each.
  struct History {
    GenerationHistory texts;
    std::vector<Run> runs;
  };
  History& Current() { return histories[static_cast<std::size_t>(engine->CurrentStyle())]; }
  const History& Current() const {
    return histories[static_cast<std::size_t>(engine->CurrentStyle())];
  }

  std::unique_ptr<InsultEngine> engine;
  std::array<History, kStyleCount> histories;
  bool loadedOnce = false;
  std::string message;
};

}  // namespace scornsmith::web
