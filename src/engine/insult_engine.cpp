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
FileException RecordFor(const std::exception& failure, const std::string& fileName) {
  if (const auto* file = dynamic_cast<const FileException*>(&failure)) {
    FileException record = *file;
    if (record.fileName.empty()) record.fileName = fileName;
    return record;
  }
  const auto* archive = dynamic_cast<const ArchiveException*>(&failure);
  if (archive != nullptr && archive->cause == ArchiveException::endOfFile) {
    return FileException(FileException::endOfFile, -1, fileName);
  }
  return FileException(FileException::genericException, -1, fileName);
}

}  // namespace

InsultEngine::InsultEngine() = default;

InsultEngine::~InsultEngine() = default;

bool InsultEngine::LoadData(FileException* error) { return LoadData(std::string(), error); }

bool InsultEngine::LoadData(const std::string& fileName, FileException* error) {
  using Result = DataLoadOutcome::Result;
  outcome = {};
  InsultData store;
  // The store fills a record of its own, so that one it leaves untouched is told apart; the
  // caller's is filled as the store would have filled it.
  FileException record(FileException::none, -1, std::string());
  bool loaded = false;
  try {
    loaded = store.Load(fileName, &record);
    if (!loaded && record.cause == FileException::none) {
      // The file opened, but the store could not set up its reading: memory ran out.
      outcome = {Result::notOpened, {LoadError::Kind::outOfMemory, 0, -1, store.FileName()}};
    } else if (!loaded) {
      outcome = {Result::notOpened, LoadError::FromRecord(record)};
      if (error != nullptr) *error = record;
    }
  } catch (const std::exception& failure) {
    // Keep nothing from a file that broke off: the lists read before the failure would give a
    // style that works and others that only show "????".
    store.RemoveAll();
    outcome = {Result::brokenOff, LoadError::FromFailure(failure, store.FileName())};
    if (error != nullptr) *error = RecordFor(failure, store.FileName());
  }
  // The store was read for the generators alone: they take its lists rather than copy them.
  generators[kArabianStyle] = std::make_unique<ArabianGenerator>(MoveListsFrom{store});
  generators[kShakespeareanStyle] = std::make_unique<ShakespeareanGenerator>(MoveListsFrom{store});
  generators[kModernStyle] = std::make_unique<ModernGenerator>(MoveListsFrom{store});
  dataVersionOk = outcome.result != Result::brokenOff && store.IsCurrentVersion();
  if (loaded) outcome.result = dataVersionOk ? Result::loaded : Result::obsolete;
  return loaded;
}

InsultGenerator* InsultEngine::Current() const {
  return generators[static_cast<std::size_t>(currentStyle)].get();
}

const InsultGenerator* InsultEngine::Generator(StyleIndex style) const {
  return generators[static_cast<std::size_t>(style)].get();
}

std::string InsultEngine::Generate(std::int16_t count, bool capitalise) {
  InsultGenerator* generator = Current();
  return generator != nullptr ? generator->Generate(count, capitalise, random) : std::string();
}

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
  std::vector<ComposerStyle> styles;
  for (const StyleIndex style : used) {
    const InsultGenerator* generator = Generator(style);
    auto& empty = noLists[static_cast<std::size_t>(style)];
    if (generator == nullptr) empty.resize(kStyles[style].keys.slots);
    styles.push_back({StylePattern(style, request.capitalise),
                      generator != nullptr ? generator->slotLists : empty});
  }
  const InsultComposer composer(styles, request.form);
  RandomState state(request.seed);
  if (request.style) {
    composer.Compose(request.count, 0, state, sink);
  } else {
    composer.ComposeDrawn(request.count, state, sink);
  }
}

std::string InsultEngine::Compose(const ComposeRequest& request) const {
  StringSink sink;
  Compose(request, sink);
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

}  // namespace scornsmith
