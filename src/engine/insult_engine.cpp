// Loading the data into the generators, including a read that breaks off part-way, and the
// forwarding of requests to the current style.
#include "engine/insult_engine.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "engine/generation_history.h"

namespace scornsmith {

namespace {

// The file-error record for a read that broke off: its cause text names the file and comes as
// close to the failure as the record's causes allow.
FileException RecordFor(const LoadError& error, const std::string& fileName) {
  // A file failure keeps its own cause and system error. fileName stands in only when the error
  // carries no path.
  if (error.kind == LoadError::Kind::file) {
    return FileException(error.cause, error.systemError,
                         error.path.empty() ? fileName : error.path);
  }
  // Of the format errors, only running out of data has a matching cause; the others fall through
  // to genericException. Both records pass -1 where a file failure passes its system error.
  if (error.kind == LoadError::Kind::format && error.cause == ArchiveException::endOfFile) {
    return FileException(FileException::endOfFile, -1, fileName);
  }
  return FileException(FileException::genericException, -1, fileName);
}

}  // namespace

InsultEngine::InsultEngine() = default;

InsultEngine::~InsultEngine() = default;

bool InsultEngine::LoadData(FileException* error) { return LoadData(std::string(), error); }

// error is written only when there is something to report, so after a clean load it still holds
// whatever the caller left in it. The return value decides.
bool InsultEngine::LoadData(const std::string& fileName, FileException* error) {
  InsultData store;
  outcome = LoadStore(store, fileName);
  if (error != nullptr) {
    if (outcome.result == DataLoadOutcome::Result::brokenOff) {
      *error = RecordFor(outcome.error, store.FileName());
    } else if (outcome.record.cause != FileException::none) {
      *error = outcome.record;
    }
  }
  Build(store);
  // An obsolete file counts as loaded here, yet Build leaves dataVersionOk false for it, so the
  // two can differ.
  return outcome.result == DataLoadOutcome::Result::loaded ||
         outcome.result == DataLoadOutcome::Result::obsolete;
}

void InsultEngine::LoadData(DataFile& file) {
  InsultData store;
  outcome = LoadStore(store, file);
  Build(store);
}

// Runs after every load, failed ones included, and reads outcome, which must be set first.
// Replacing the generators drops their histories and leaves pointers obtained from Generator()
// dangling.
void InsultEngine::Build(InsultData& store) {
  // The store was read for the generators alone: they take its lists rather than copy them.
  generators[kArabianStyle] = std::make_unique<ArabianGenerator>(MoveListsFrom{store});
  generators[kShakespeareanStyle] = std::make_unique<ShakespeareanGenerator>(MoveListsFrom{store});
  generators[kModernStyle] = std::make_unique<ModernGenerator>(MoveListsFrom{store});
  dataVersionOk = outcome.result == DataLoadOutcome::Result::loaded;
}

// Null until the first LoadData, hence the check in each caller.
InsultGenerator* InsultEngine::Current() const {
  return generators[static_cast<std::size_t>(currentStyle)].get();
}

const InsultGenerator* InsultEngine::Generator(StyleIndex style) const {
  return generators[static_cast<std::size_t>(style)].get();
}

// Draws from the engine's own random state, so repeated calls continue one sequence; the overload
// below starts from the request's seed instead.
std::string InsultEngine::Generate(std::int16_t count, bool capitalise) {
  InsultGenerator* generator = Current();
  return generator != nullptr ? generator->Generate(count, capitalise, random) : std::string();
}

// The current style overrides any style in the request. Before LoadData the text is still
// composed, but no history keeps it.
std::string InsultEngine::Generate(ComposeRequest request) {
  request.style = currentStyle;
  std::string text = Compose(request);
  if (InsultGenerator* generator = Current()) generator->history.Append(text);
  return text;
}

// The order is part of the result, since a draw modulo the span's size picks the position: a draw
// of 5 gives Modern from three styles (5 % 3 = 2) but Shakespearean from two (5 % 2 = 1). Modern
// stands last so that a shorter span leaves it out.
std::span<const StyleIndex> DrawnStyles(bool modernAllowed) {
  static constexpr StyleIndex kDrawn[] = {kArabianStyle, kShakespeareanStyle, kModernStyle};
  return {kDrawn, modernAllowed ? std::size_t{3} : std::size_t{2}};
}

void InsultEngine::Compose(const ComposeRequest& request, InsultSink& sink) const {
  const StyleIndex single[] = {request.style.value_or(kArabianStyle)};
  const std::span<const StyleIndex> used =
      request.style ? std::span<const StyleIndex>(single) : DrawnStyles(request.modernAllowed);
  // Before LoadData each slot has an empty list.
  std::array<std::vector<WordList>, kStyleCount> noLists;
  // Each entry only views its lists, so noLists has to outlive the composer.
  std::vector<ComposerStyle> styles;
  for (const StyleIndex style : used) {
    const InsultGenerator* generator = Generator(style);
    auto& empty = noLists[static_cast<std::size_t>(style)];
    if (generator == nullptr) empty.resize(kStyles[style].keys.slots);
    styles.push_back({StylePattern(style, request.capitalise),
                      generator != nullptr ? generator->slotLists : empty});
  }
  const InsultComposer composer(styles, request.form);
  // A local state keeps this method const and makes equal requests give equal text while the lists
  // stay the same.
  RandomState state(request.seed);
  // The position counts within styles, which holds just the requested style, so it is 0 whatever
  // the StyleIndex.
  if (request.style) {
    composer.Compose(request.count, 0, state, sink);
  } else {
    composer.ComposeDrawn(request.count, state, sink);
  }
}

std::string InsultEngine::Compose(const ComposeRequest& request) const {
  StringSink sink;
  Compose(request, sink);
  // Text() returns a reference, so without the move the whole text would be copied.
  return std::move(sink.Text());
}

std::string InsultEngine::Back() {
  InsultGenerator* generator = Current();
  return generator != nullptr ? generator->Back() : kAtLimitText;
}

std::string InsultEngine::Forward() {
  InsultGenerator* generator = Current();
  return generator != nullptr ? generator->Forward() : kAtLimitText;
}

std::string InsultEngine::CurrentText() const {
  const InsultGenerator* generator = Current();
  return generator != nullptr ? generator->CurrentText() : kListEmptyText;
}

// 0 means no data is loaded; an empty optional means the count exceeds 64 bits.
std::optional<std::uint64_t> InsultEngine::CombinationCount() const {
  const InsultGenerator* generator = Current();
  return generator != nullptr ? generator->CombinationCount() : 0;
}

int InsultEngine::HistoryState() const {
  const InsultGenerator* generator = Current();
  return generator != nullptr
             ? generator->HistoryState()
             : GenerationHistory::kCannotGoBack | GenerationHistory::kCannotGoForward;
}

int InsultEngine::HistorySize() const {
  const InsultGenerator* generator = Current();
  return generator != nullptr ? generator->HistorySize() : 0;
}

// 0 is also where a new history's cursor starts.
int InsultEngine::HistoryCursor() const {
  const InsultGenerator* generator = Current();
  return generator != nullptr ? generator->history.Cursor() : 0;
}

}  // namespace scornsmith
