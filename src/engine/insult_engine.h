// The one object through which the programs reach insult generation: it loads the data file,
// owns the three style generators and forwards each request to the current style's one.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "data/exceptions.h"
#include "data/load_error.h"
#include "engine/insult_composer.h"
#include "engine/insult_generator.h"
#include "engine/random.h"

namespace scornsmith {

// What a program asks to have composed, apart from any history: the same request gives the same
// text in every program.
struct ComposeRequest {
  // The style of every insult; nothing for a style drawn per insult among DrawnStyles.
  std::optional<StyleIndex> style = kShakespeareanStyle;
  bool modernAllowed = false;  // whether a drawn style may be Modern
  int count = 1;
  bool capitalise = true;
  std::uint32_t seed = 1;
  TextForm form = TextForm::printed;
};

// The styles that a style drawn per insult is drawn from: those the user may see, Arabian and
// Shakespearean, and Modern where it is allowed.
std::span<const StyleIndex> DrawnStyles(bool modernAllowed);

class InsultEngine {
 public:
  InsultEngine();
  InsultEngine(const InsultEngine&) = delete;
  InsultEngine& operator=(const InsultEngine&) = delete;
  ~InsultEngine();

  // Reads the data file (empty name: "insultdata.dat" in the current directory) and builds the
  // three generators, which exist afterwards whatever happened. False when the file could not
  // be opened or its read broke off; error, when given, then says why and names the file, and
  // the generators hold no words. LoadOutcome() tells what happened.
  bool LoadData(FileException* error);
  bool LoadData(const std::string& fileName, FileException* error);
  // The same from a file opened already (a named file or standard input); LoadOutcome() tells
  // what happened.
  void LoadData(DataFile& file);

  // The caller keeps style within 0 to 2.
  void SetStyle(StyleIndex style) { currentStyle = style; }
  StyleIndex CurrentStyle() const { return currentStyle; }

  // Sets the random state that Generate draws from, as a program does once at start-up.
  void Seed(std::uint32_t seed) { random = RandomState(seed); }

  // Before LoadData these answer as an empty history would, and Generate records nothing.
  std::string Generate(std::int16_t count, bool capitalise);
  // Composes request in the current style and makes the text that style's current text; unlike
  // the Generate above, the same request always gives the same text.
  std::string Generate(ComposeRequest request);
  std::string Back();
  std::string Forward();
  std::string CurrentText() const;
  std::optional<std::uint64_t> CombinationCount() const;
  int HistoryState() const;
  int HistorySize() const;
  // Where the current style's history stands: between -1 and HistorySize().
  int HistoryCursor() const;

  // Composes what request asks from the loaded lists (every word "????" before LoadData), into
  // sink or as a string. Neither a history nor the state Generate draws from is touched.
  void Compose(const ComposeRequest& request, InsultSink& sink) const;
  std::string Compose(const ComposeRequest& request) const;

  bool DataVersionOk() const { return dataVersionOk; }
  const DataLoadOutcome& LoadOutcome() const { return outcome; }
  // The generator of a style; null before LoadData.
  const InsultGenerator* Generator(StyleIndex style) const;

 private:
  InsultGenerator* Current() const;
  // Builds the generators from the lists of store, the outcome set.
  void Build(InsultData& store);

  bool dataVersionOk = false;
  std::array<std::unique_ptr<InsultGenerator>, kStyleCount> generators;
  StyleIndex currentStyle = kArabianStyle;
  DataLoadOutcome outcome;
  RandomState random;
};

}  // namespace scornsmith
