// The history's cursor rules: it may rest one place outside the stored texts on either side.
#include "engine/generation_history.h"

#include <utility>

namespace scornsmith {

void GenerationHistory::Append(std::string text) {
  texts.push_back(std::move(text));
  // Appending after stepping back jumps to the newest text, and the texts in between stay stored.
  cursor = HistorySize() - 1;
}

std::string GenerationHistory::Back() {
  --cursor;
  // Clamping keeps repeated steps from piling up, so one Forward from here returns to the oldest
  // text.
  if (cursor < 0) {
    cursor = -1;
    return kAtLimitText;
  }
  return texts[static_cast<std::size_t>(cursor)];
}

std::string GenerationHistory::Forward() {
  ++cursor;
  if (cursor >= HistorySize()) {
    cursor = HistorySize();
    return kAtLimitText;
  }
  return texts[static_cast<std::size_t>(cursor)];
}

std::string GenerationHistory::CurrentText() const {
  if (cursor < 0 || cursor >= HistorySize()) return kListEmptyText;
  return texts[static_cast<std::size_t>(cursor)];
}

int GenerationHistory::HistoryState() const {
  const int n = HistorySize();
  int state = 0;
  if (n < 2 || cursor <= 0) state |= kCannotGoBack;
  // With three texts, a cursor on 1 sets neither bit and a cursor on 2 sets this one alone.
  if (n < 2 || cursor < 0 || cursor >= n - 1) state |= kCannotGoForward;
  return state;
}

}  // namespace scornsmith
