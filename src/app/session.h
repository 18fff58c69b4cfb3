// A Scornsmith session without a toolkit: the loaded word lists, the styles the level offers and
// the one selected, each style's history with the seed and count of every text, the options over
// their store, and the link that repeats the shown text. The window and the page are views of
// it: they hand it what the user did and show what it says.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/link.h"
#include "engine/insult_engine.h"
#include "settings/options.h"

namespace scornsmith {

class Session {
 public:
  // Draws the seed of a text that is given none.
  using SeedSource = std::function<std::uint32_t()>;

  // Texts are made in form: stored for the window, printed for the page. Without drawSeed a
  // text given no seed is drawn from the engine's own random state (see Seed) in the stored
  // form, as the window does, and has no link. Nothing is read yet.
  Session(const OptionStore& store, TextForm form, SeedSource drawSeed = nullptr);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  ~Session();

  // Loads the data file at path, called name in messages. The first load keeps what it gives,
  // which for a refused file is every slot empty; a later refused file leaves the lists and the
  // histories as they were. LoadMessages() then says why, one message box each.
  DataLoadOutcome::Result LoadData(const std::string& path, const std::string& name);
  struct Message {
    std::string text;
    std::string fileName;  // the file the text names, as the system gave it; empty for none
  };
  const std::vector<Message>& LoadMessages() const { return loadMessages; }
  // Sets the random state that texts without a seed of their own draw from.
  void Seed(std::uint32_t seed);
  const InsultEngine& Engine() const { return *engine; }

  // Reads the options from the store, each brought into its range where its field says.
  void ReadOptions();
  // The options in force, as the controls showed them at the last exchange.
  const Options& Values() const { return values; }
  // Takes what the controls show, the count as its field's text, as the window's exchange does:
  // the count first, kept when it reads as a number, and the other options only when it is
  // also in range. Returns why the count is refused; empty when it is taken.
  std::string Exchange(const std::string& countText, const Options& shown);
  // The two halves of Exchange, for a view that takes its controls one by one: the count's
  // text (returns why it is refused), then each other option.
  std::string ExchangeCount(const std::string& countText);
  void TakeOption(std::int32_t Options::*member, std::int32_t value);
  // Writes each option that differs from what was read or last written (a refused write is
  // tried again next time), so that another copy's changes to the other options stand.
  void SaveOptions();
  void SaveOption(std::int32_t Options::*member);
  // Writes the selected style as the one shown at the next start.
  void SaveDefaultTab();

  // The styles the level offers: Arabian and Shakespearean, and Modern when AllowsModern.
  int StyleCount() const;
  bool Offers(StyleIndex style) const { return style >= 0 && style < StyleCount(); }
  // What the user is told on choosing the level in force; empty when it needs no warning.
  std::string LevelWarning() const;
  StyleIndex Selected() const { return selected; }
  // The caller keeps style among those offered.
  void Select(StyleIndex style);
  // Selects the saved default tab where it is offered, else the first.
  void SelectStartStyle();
  // After a change of level: a selected style no longer offered gives way to the first; true
  // then.
  bool DropUnofferedStyle();

  // Shows the selected style: its current text, or a new one when its history is empty.
  const std::string& ShowStyle();
  // Composes a text of the selected style from seed (drawn when none) and count (the options'
  // when none), with the options' capitals, and makes it the style's current text.
  const std::string& Generate(std::optional<std::uint32_t> seed = std::nullopt,
                              std::optional<std::int16_t> count = std::nullopt);
  const std::string& Back();
  const std::string& Forward();
  const std::string& ShownText() const { return shownText; }
  std::string CombinationLabel() const;
  bool CanGoBack() const;
  bool CanGoForward() const;
  // A text of more insults than this shows its last lines, any other its first.
  static constexpr int kShownLines = 6;
  // Whether the text box shows the last kShownLines lines of the text rather than its first.
  bool ShowsLastLines() const;
  // The link that repeats the current text of the selected style; empty when it has none (or
  // holds no insult).
  std::string CurrentLink() const;

  // What following a link asks of the view.
  enum class LinkAction {
    none,       // the text names no link: nothing changed
    shown,      // its text is shown
    warnFirst,  // its style is not offered: the level's warning first, then AcceptPendingLink
  };
  LinkAction FollowLink(const std::string& text);
  // After the warning: the level that offers the link's style, saved, and the link's text shown.
  void AcceptPendingLink();

 private:
  // How one text of a history was made.
  struct Run {
    std::optional<std::uint32_t> seed;  // nothing: drawn from the engine's random state
    std::int16_t count;
  };
  void ShowLink(const TextLink& link);

  const OptionStore& store;
  TextForm form;
  SeedSource drawSeed;
  std::unique_ptr<InsultEngine> engine;
  std::optional<std::uint32_t> randomSeed;
  bool loadedOnce = false;
  std::vector<Message> loadMessages;
  // Each style's runs, in the order of its history's texts.
  std::array<std::vector<Run>, kStyleCount> runs;
  Options values;
  // The options as this session last read or wrote them.
  Options stored;
  StyleIndex selected = kArabianStyle;
  std::string shownText;
  std::int32_t shownCount = 1;
  std::optional<TextLink> pendingLink;
};

// Whether the options in store offer the Modern style, as a session over them would.
bool OffersModern(const OptionStore& store);

}  // namespace scornsmith
