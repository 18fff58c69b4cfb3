// The functions the page's script calls. Texts go out as UTF-8 without a NUL inside, ending in a
// NUL, valid until the next call; bytes come in through memory the script took with malloc.
#include <cstdint>
#include <string>

#include "web/page_session.h"

namespace {

scornsmith::web::PageSession& Session() {
  static scornsmith::web::PageSession session;
  return session;
}

const char* Out(std::string text) {
  static std::string last;
  last = std::move(text);
  return last.c_str();
}

}  // namespace

extern "C" {

// Loads the data file called name from size bytes, or as a missing file when bytes is null.
// Returns the outcome: 0 loaded, 1 not opened, 2 broken off, 3 of another version.
int scornsmith_load(const char* name, const char* bytes, int size) {
  std::string contents;
  if (bytes != nullptr) contents.assign(bytes, static_cast<std::size_t>(size));
  return static_cast<int>(Session().Load(name, bytes != nullptr ? &contents : nullptr));
}

const char* scornsmith_load_message() { return Session().Message().c_str(); }

void scornsmith_set_style(int style) { Session().SetStyle(style); }

const char* scornsmith_generate(std::uint32_t seed, int count, int capitalise) {
  return Out(Session().Generate(seed, static_cast<std::int16_t>(count), capitalise != 0));
}

const char* scornsmith_back() { return Out(Session().Back()); }

const char* scornsmith_forward() { return Out(Session().Forward()); }

const char* scornsmith_current_text() { return Out(Session().CurrentText()); }

const char* scornsmith_combination_label() { return Out(Session().CombinationLabel()); }

int scornsmith_history_state() { return Session().HistoryState(); }

int scornsmith_history_size() { return Session().HistorySize(); }

// The run of the current text as "SEED/COUNT/CAPITALISE", empty when there is none.
const char* scornsmith_current_run() {
  scornsmith::web::PageSession::Run run;
  if (!Session().CurrentRun(run)) return "";
  return Out(std::to_string(run.seed) + "/" + std::to_string(run.count) + "/" +
             (run.capitalise ? "1" : "0"));
}

}  // extern "C"
