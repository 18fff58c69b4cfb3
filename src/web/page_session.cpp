// Loading from bytes, and each text in the form every program prints it (PrintedForm).
#include "web/page_session.h"

#include <algorithm>

#include "data/code_page.h"
#include "data/memory_files.h"
#include "engine/combination_label.h"
#include "engine/load_message.h"

namespace scornsmith::web {

PageSession::PageSession() : engine(std::make_unique<InsultEngine>()) {}

DataLoadOutcome::Result PageSession::Load(const std::string& name, const std::string* bytes) {
  auto loaded = std::make_unique<InsultEngine>();
  if (bytes != nullptr) PutMemoryFile(name, *bytes);
  loaded->LoadData(name, nullptr);
  RemoveMemoryFile(name);
  const DataLoadOutcome outcome = loaded->LoadOutcome();
  message = DataLoadMessage(outcome, name);
  if (outcome.result == DataLoadOutcome::Result::loaded || !loadedOnce) {
    loaded->SetStyle(engine->CurrentStyle());
    engine = std::move(loaded);
    runs = {};
    loadedOnce = true;
  }
  return outcome.result;
}

std::string PageSession::Generate(std::uint32_t seed, std::int16_t count, bool capitalise) {
  engine->Seed(seed);
  std::string text = engine->Generate(count, capitalise);
  Runs& current = CurrentRuns();
  current.runs.push_back({seed, count, capitalise});
  current.cursor = static_cast<int>(current.runs.size()) - 1;
  return PrintedForm(text);
}

std::string PageSession::Back() {
  Runs& current = CurrentRuns();
  current.cursor = std::max(current.cursor - 1, -1);
  return PrintedForm(engine->Back());
}

std::string PageSession::Forward() {
  Runs& current = CurrentRuns();
  current.cursor = std::min(current.cursor + 1, static_cast<int>(current.runs.size()));
  return PrintedForm(engine->Forward());
}

std::string PageSession::CurrentText() const { return PrintedForm(engine->CurrentText()); }

std::string PageSession::CombinationLabel() const {
  return FormatCombinationLabel(engine->CombinationCount());
}

bool PageSession::CurrentRun(Run& run) const {
  const Runs& current = CurrentRuns();
  if (current.cursor < 0 || current.cursor >= static_cast<int>(current.runs.size())) return false;
  run = current.runs[static_cast<std::size_t>(current.cursor)];
  return true;
}

}  // namespace scornsmith::web
