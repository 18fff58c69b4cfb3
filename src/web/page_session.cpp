// Loading from bytes, and composing each text in the printed form through the engine's one
// composer.
#include "web/page_session.h"

#include "engine/combination_label.h"
#include "engine/load_message.h"
#include "system/memory_files.h"

namespace scornsmith::web {

// The engine exists from the start because Load reads its style and Current() indexes the
// histories by it, even before a file has loaded.
PageSession::PageSession() : engine(std::make_unique<InsultEngine>()) {}

DataLoadOutcome::Result PageSession::Load(const std::string& name, const std::string* bytes) {
  // The file is read into a second engine, so a refused one can be dropped with the lists in use
  // untouched.
  auto loaded = std::make_unique<InsultEngine>();
  if (bytes != nullptr) PutMemoryFile(name, *bytes);
  loaded->LoadData(name, nullptr);
  RemoveMemoryFile(name);
  const DataLoadOutcome outcome = loaded->LoadOutcome();
  message = DataLoadMessage(outcome, name);
  // A refused first load is adopted too and sets loadedOnce, so a second refusal changes only the
  // message.
  if (outcome.result == DataLoadOutcome::Result::loaded || !loadedOnce) {
    loaded->SetStyle(engine->CurrentStyle());
    engine = std::move(loaded);
    // The runs go with the old lists: their seeds would not repeat the same texts from new ones.
    histories = {};
    loadedOnce = true;
  }
  return outcome.result;
}

std::string PageSession::Generate(std::uint32_t seed, std::int16_t count, bool capitalise) {
  ComposeRequest request;
  request.style = engine->CurrentStyle();
  request.count = count;
  request.capitalise = capitalise;
  request.seed = seed;
  request.form = TextForm::printed;
  std::string text = engine->Compose(request);
  History& current = Current();
  current.texts.Append(text);
  // Pushed once per appended text, since CurrentRun uses the texts' cursor as the index here.
  current.runs.push_back({seed, count, capitalise});
  return text;
}

std::string PageSession::CombinationLabel() const {
  return FormatCombinationLabel(engine->CombinationCount());
}

bool PageSession::CurrentRun(Run& run) const {
  const History& current = Current();
  const int cursor = current.texts.Cursor();
  // With no runs, every cursor fails this test and run stays as the caller passed it.
  if (cursor < 0 || cursor >= static_cast<int>(current.runs.size())) return false;
  run = current.runs[static_cast<std::size_t>(cursor)];
  return true;
}

}  // namespace scornsmith::web
