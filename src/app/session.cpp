// The session's rules: loading, the options' exchange, the styles offered, the texts and links.
#include "app/session.h"

#include <exception>
#include <utility>

#include "app/count_text.h"
#include "app/texts.h"
#include "data/exceptions.h"
#include "data/load_error.h"
#include "engine/combination_label.h"
#include "engine/load_message.h"

namespace scornsmith {
namespace {

// The level that offers the Modern style.
std::int32_t ModernLevel() {
  constexpr const OptionField& level = FieldOf(&Options::offenceLevel);
  // Searches upwards, so the result is the lowest level in the field's range that AllowsModern
  // accepts.
  for (std::int32_t value = level.minimum; value <= level.maximum; ++value) {
    if (AllowsModern(value)) return value;
  }
  return level.maximum;
}

}  // namespace

// Only a reference to the store is kept, so the store must outlive the session. The engine exists
// from the start, so Select and Seed have one to act on before any data is loaded.
Session::Session(const OptionStore& store, TextForm form, SeedSource drawSeed)
    : store(store),
      form(form),
      drawSeed(std::move(drawSeed)),
      engine(std::make_unique<InsultEngine>()) {}

Session::~Session() = default;

DataLoadOutcome::Result Session::LoadData(const std::string& path, const std::string& name) {
  using Result = DataLoadOutcome::Result;
  // Loading goes into a separate engine, so a refused file cannot disturb the one in use.
  auto loaded = std::make_unique<InsultEngine>();
  DataLoadOutcome outcome;
  try {
    loaded->LoadData(path, nullptr);
    outcome = loaded->LoadOutcome();
  } catch (const std::exception& e) {
    // The engine keeps its styles working whatever the file did; this only names the failure.
    outcome = {Result::brokenOff, LoadError::FromFailure(e, {})};
  }
  loadMessages.clear();
  if (outcome.result == Result::notOpened && outcome.error.kind == LoadError::Kind::outOfMemory) {
    // The store could not set up its reading: that is said first, in its own words, and the
    // file-error record it left untouched then names no cause.
    loadMessages.push_back({outcome.error.Message(), {}});
    outcome.error = LoadError::FromRecord(FileException(FileException::none, -1, ""));
  }
  const std::string message = DataLoadMessage(outcome, name);
  if (!message.empty()) loadMessages.push_back({message, outcome.error.path});
  // The first load is kept whatever its result; later only a loaded file replaces the engine. The
  // new engine needs the selected style and the saved seed applied again, and the runs are cleared
  // because they describe the old engine's histories.
  if (outcome.result == Result::loaded || !loadedOnce) {
    engine = std::move(loaded);
    engine->SetStyle(selected);
    if (randomSeed) engine->Seed(*randomSeed);
    runs = {};
    loadedOnce = true;
  }
  return outcome.result;
}

void Session::Seed(std::uint32_t seed) {
  // Remembered as well as passed on, so that LoadData can seed the engine it puts in place.
  randomSeed = seed;
  engine->Seed(seed);
}

void Session::ReadOptions() {
  // The values as read are kept apart from those brought into range, because saving compares the
  // two.
  stored = ReadStoredOptions(store);
  values = InRange(stored);
  shownCount = values.insultCount;
}

std::string Session::Exchange(const std::string& countText, const Options& shown) {
  // An out-of-range count is already in values when this returns its message, while the other
  // options are still untouched. Text that is no number leaves the old count too.
  std::string message = ExchangeCount(countText);
  if (!message.empty()) return message;
  for (const OptionField& field : kOptionFields) {
    // The count comes from its text; the default tab is no control's.
    if (field.member == &Options::insultCount || field.member == &Options::defaultTab) continue;
    TakeOption(field.member, shown.*field.member);
  }
  return {};
}

std::string Session::ExchangeCount(const std::string& countText) {
  CountReading count = ReadCountText(countText);
  if (count.value) values.insultCount = *count.value;
  return std::move(count.message);
}

void Session::TakeOption(std::int32_t Options::*member, std::int32_t value) {
  values.*member = value;
}

void Session::SaveOptions() { WriteOptions(store, values, stored); }

void Session::SaveOption(std::int32_t Options::*member) {
  WriteOption(store, FieldOf(member), values, stored);
}

void Session::SaveDefaultTab() {
  // Written whatever was read, so that this copy's tab wins over another's.
  const OptionField& tab = FieldOf(&Options::defaultTab);
  // The value in force changes even if the write fails; stored follows only on success, so a
  // failed write still shows as a difference.
  values.defaultTab = selected;
  if (store.WriteOptionValue(tab.key.name, selected)) stored.defaultTab = selected;
}

// The result is also the upper bound in Offers: with 2, indexes 0 and 1 are offered.
int Session::StyleCount() const { return AllowsModern(values.offenceLevel) ? 3 : 2; }

std::string Session::LevelWarning() const {
  return AllowsModern(values.offenceLevel) ? kModernWarning : "";
}

// The session's selection and the engine's must change together, since CurrentLink looks up runs
// by the one and takes its cursor from the other.
void Session::Select(StyleIndex style) {
  selected = style;
  engine->SetStyle(style);
}

void Session::SelectStartStyle() {
  // The saved tab can be a number that names no style. Offers tests both bounds, so a negative or
  // too large one falls back to Arabian.
  Select(Offers(values.defaultTab) ? values.defaultTab : kArabianStyle);
}

// Only the selection changes here; the shown text stays the old style's until ShowStyle or
// Generate is called.
bool Session::DropUnofferedStyle() {
  if (Offers(selected)) return false;
  Select(kArabianStyle);
  return true;
}

const std::string& Session::ShowStyle() {
  if (engine->HistorySize() == 0) return Generate();
  shownText = engine->CurrentText();
  shownCount = values.insultCount;
  return shownText;
}

const std::string& Session::Generate(std::optional<std::uint32_t> seed,
                                     std::optional<std::int16_t> count) {
  // A given count serves this text alone and leaves the option as it is.
  const auto used = count ? *count : static_cast<std::int16_t>(values.insultCount);
  const bool capitalise = values.capitalise == 1;
  // A seed given by the caller wins, then one from drawSeed. With neither, the engine's random
  // state is used and the run is recorded without a seed.
  if (!seed && drawSeed) seed = drawSeed();
  if (seed) {
    ComposeRequest request;
    request.seed = *seed;
    request.count = used;
    request.capitalise = capitalise;
    request.form = form;
    shownText = engine->Generate(request);
  } else {
    shownText = engine->Generate(used, capitalise);
  }
  shownCount = used;
  // One run is added for each text composed, which keeps this list in step with the engine's
  // history so that its cursor can index both.
  runs[static_cast<std::size_t>(selected)].push_back({seed, used});
  return shownText;
}

// Moves only the engine's cursor. The runs stay as they are, and CurrentLink finds the right one
// by that cursor.
const std::string& Session::Back() {
  shownText = engine->Back();
  shownCount = values.insultCount;
  return shownText;
}

const std::string& Session::Forward() {
  shownText = engine->Forward();
  shownCount = values.insultCount;
  return shownText;
}

std::string Session::CombinationLabel() const {
  return FormatCombinationLabel(engine->CombinationCount());
}

bool Session::CanGoBack() const {
  // The state is a set of flags that each forbid a move, so a clear bit means the move is
  // possible.
  return (engine->HistoryState() & GenerationHistory::kCannotGoBack) == 0;
}

bool Session::CanGoForward() const {
  return (engine->HistoryState() & GenerationHistory::kCannotGoForward) == 0;
}

// Six insults still show from the top; seven show the end.
bool Session::ShowsLastLines() const { return shownCount > kShownLines; }

std::string Session::CurrentLink() const {
  const std::vector<Run>& style = runs[static_cast<std::size_t>(selected)];
  const int cursor = engine->HistoryCursor();
  // Covers a style that has no text yet as well as a cursor without a recorded run.
  if (cursor < 0 || cursor >= static_cast<int>(style.size())) return {};
  const Run& run = style[static_cast<std::size_t>(cursor)];
  // A text of no insults has no link that repeats it: a link's count is at least 1.
  if (!run.seed || run.count < 1) return {};
  return FormatTextLink(selected, *run.seed, run.count);
}

Session::LinkAction Session::FollowLink(const std::string& text) {
  const std::optional<TextLink> link = ParseTextLink(text);
  if (!link) return LinkAction::none;
  if (!Offers(link->style)) {
    // Nothing is selected or composed yet. The link waits here until it is accepted, and a later
    // link that needs the warning replaces it.
    pendingLink = link;
    return LinkAction::warnFirst;
  }
  ShowLink(*link);
  return LinkAction::shown;
}

void Session::AcceptPendingLink() {
  if (!pendingLink) return;
  // Copied before the reset, which destroys the original. Clearing it first makes a second call do
  // nothing.
  const TextLink link = *pendingLink;
  pendingLink.reset();
  // The level is raised before the link is shown, so that the style about to be selected is among
  // those offered.
  values.offenceLevel = ModernLevel();
  SaveOptions();
  ShowLink(link);
}

void Session::ShowLink(const TextLink& link) {
  // Selection comes first because Generate composes in the selected style and files the run under
  // it.
  Select(link.style);
  Generate(link.seed, link.count);
}

bool OffersModern(const OptionStore& store) {
  // Reads the one option that matters and brings it into range as ReadOptions does, without
  // needing a session or an engine.
  constexpr const OptionField& level = FieldOf(&Options::offenceLevel);
  return AllowsModern(InRange(level, ReadOption(store, level)));
}

}  // namespace scornsmith
