// The session without a display: the options read from a hand-edited store and exchanged with
// what the controls show, the styles the level offers and the one shown at start, the count's
// rule, and each style's history with the link of its current text.
#include "app/session.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "data/data_bytes.h"

namespace scornsmith {
namespace {

// Options kept in memory, as a store holds them; it can be made to refuse writes.
class MemoryStore final : public OptionStore {
 public:
  explicit MemoryStore(std::map<std::string, std::int32_t> values) : values(std::move(values)) {}
  std::int32_t ReadOptionValue(const char* key, std::int32_t defaultValue) const override {
    const auto found = values.find(key);
    return found != values.end() ? found->second : defaultValue;
  }
  bool WriteOptionValue(const char* key, std::int32_t value) const override {
    if (refuse) return false;
    values[key] = value;
    return true;
  }
  mutable std::map<std::string, std::int32_t> values;
  bool refuse = false;
};

// A data file of ten words in every slot of every style, written once for all the tests.
std::string DataFile() {
  static const std::string path = [] {
    testing::DataBytes bytes;
    bytes.Header(12);
    for (std::uint32_t key = 0; key < 12; ++key) {
      bytes.List(key, "a", "b", "c", "d", "e", "f", "g", "h", "i", "j");
    }
    const auto file = std::filesystem::temp_directory_path() /
                      ("scornsmith-session-" + std::to_string(::getpid()) + ".dat");
    std::ofstream(file, std::ios::binary) << bytes.Str();
    return file.string();
  }();
  return path;
}

// A session over store whose seeds count up from 100, the data file loaded.
class Fixture {
 public:
  explicit Fixture(std::map<std::string, std::int32_t> stored)
      : store(std::move(stored)), session(store, TextForm::stored, [this] { return nextSeed++; }) {
    EXPECT_EQ(session.LoadData(DataFile(), "insultdata.dat"), DataLoadOutcome::Result::loaded);
    session.ReadOptions();
  }
  MemoryStore store;
  std::uint32_t nextSeed = 100;
  Session session;
};

// The controls showing the options in force, but for the level.
Options Shown(const Session& session, std::int32_t level) {
  Options shown = session.Values();
  shown.offenceLevel = level;
  return shown;
}

TEST(SessionTest, LevelSavedTabCountTextHandEditedValuesAndHistorySteps) {
  using Store = std::map<std::string, std::int32_t>;
  struct Case {
    const char* what;
    Store stored;             // the store as found, hand-edited or not
    const char* countText;    // what the count field shows at the exchange
    std::int32_t shownLevel;  // what the level list shows
    // Steps after the start-up text: g generate, b back, f forward, 0-2 select and show a style.
    const char* steps;
    StyleIndex startStyle;
    const char* message;  // the exchange's
    std::int32_t count;   // in force after the exchange
    int styleCount;       // offered after the exchange
    bool warns;           // the level's warning
    Store written;        // the store after SaveOptions
    const char* link;     // of the current text after the steps
    bool canGoBack;
    bool canGoForward;
  };
  const Case cases[] = {
      {"defaults",
       {},
       "1",
       0,
       "gg",
       kArabianStyle,
       "",
       1,
       2,
       false,
       {},
       "#arabian/102/1",
       true,
       false},
      {"saved tab Modern, offered",
       {{"level", 1}, {"tab", 2}},
       "3",
       1,
       "gb",
       kModernStyle,
       "",
       3,
       3,
       true,
       {{"level", 1}, {"tab", 2}, {"num", 3}},
       "#modern/100/3",
       false,
       true},
      {"saved tab Modern, level mild: the first tab",
       {{"tab", 2}},
       "1",
       0,
       "",
       kArabianStyle,
       "",
       1,
       2,
       false,
       {{"tab", 2}},
       "#arabian/100/1",
       false,
       false},
      {"saved tab past any style",
       {{"tab", 7}, {"level", 1}},
       "1",
       1,
       "",
       kArabianStyle,
       "",
       1,
       3,
       true,
       {{"tab", 7}, {"level", 1}},
       "#arabian/100/1",
       false,
       false},
      {"saved tab negative",
       {{"tab", -1}},
       "1",
       0,
       "",
       kArabianStyle,
       "",
       1,
       2,
       false,
       {{"tab", -1}},
       "#arabian/100/1",
       false,
       false},
      {"saved tab Shakespearean",
       {{"tab", 1}},
       "2",
       0,
       "0",
       kShakespeareanStyle,
       "",
       2,
       2,
       false,
       {{"tab", 1}, {"num", 2}},
       "#arabian/101/2",
       false,
       false},
      {"hand-edited: count kept to 16 bits and refused, the rest brought into range",
       {{"num", 70000}, {"caps", 9}, {"level", -4}, {"tooltips", 5}},
       "4464",
       1,
       "",
       kArabianStyle,
       "Please enter an integer between 1 and 500.",
       4464,
       2,
       false,
       {{"num", 70000}, {"caps", 1}, {"level", 0}, {"tooltips", 1}},
       "#arabian/100/4464",
       false,
       false},
      {"hand-edited level above the range offers Modern",
       {{"level", 5}},
       "1",
       1,
       "2",
       kArabianStyle,
       "",
       1,
       3,
       true,
       {{"level", 1}},
       "#modern/101/1",
       false,
       false},
      {"no number: nothing else is read",
       {},
       "abc",
       1,
       "",
       kArabianStyle,
       "Please enter an integer.",
       1,
       2,
       false,
       {},
       "#arabian/100/1",
       false,
       false},
      {"blanks and a sign; back past the first and forward again",
       {},
       " +12\t",
       0,
       "gbbf",
       kArabianStyle,
       "",
       12,
       2,
       false,
       {{"num", 12}},
       "#arabian/100/12",
       false,
       true},
      {"count 0: an empty text joins the history, with no link",
       {},
       "0",
       0,
       "",
       kArabianStyle,
       "Please enter an integer between 1 and 500.",
       0,
       2,
       false,
       {{"num", 0}},
       "",
       false,
       false},
      {"each style its own history",
       {{"level", 1}},
       "1",
       1,
       "g1g2gg0",
       kArabianStyle,
       "",
       1,
       3,
       true,
       {{"level", 1}},
       "#arabian/101/1",
       true,
       false},
      {"forward past the last: no text, no link",
       {},
       "1",
       0,
       "gf",
       kArabianStyle,
       "",
       1,
       2,
       false,
       {},
       "",
       true,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fixture f(c.stored);
    Session& s = f.session;
    s.SelectStartStyle();
    EXPECT_EQ(s.Selected(), c.startStyle);
    EXPECT_EQ(s.Exchange(c.countText, Shown(s, c.shownLevel)), c.message);
    EXPECT_EQ(s.Values().insultCount, c.count);
    EXPECT_EQ(s.StyleCount(), c.styleCount);
    EXPECT_EQ(!s.LevelWarning().empty(), c.warns);
    s.SaveOptions();
    EXPECT_EQ(f.store.values, c.written);

    // Texts by link, to check each step shows the text its link names.
    std::map<std::string, std::string> texts;
    auto remember = [&] {
      if (!s.CurrentLink().empty()) texts[s.CurrentLink()] = s.ShownText();
    };
    s.ShowStyle();
    remember();
    for (const char* step = c.steps; *step != '\0'; ++step) {
      switch (*step) {
        case 'g':
          s.Generate();
          break;
        case 'b':
          s.Back();
          break;
        case 'f':
          s.Forward();
          break;
        default:
          s.Select(*step - '0');
          s.ShowStyle();
      }
      if (!s.CurrentLink().empty() && texts.count(s.CurrentLink()) != 0) {
        EXPECT_EQ(s.ShownText(), texts[s.CurrentLink()]) << "at step " << *step;
      }
      remember();
    }
    EXPECT_EQ(s.CurrentLink(), c.link);
    EXPECT_EQ(s.CanGoBack(), c.canGoBack);
    EXPECT_EQ(s.CanGoForward(), c.canGoForward);
  }
}

TEST(SessionTest, ALinkRepeatsItsTextAndOneToAStyleNotOfferedWaitsForTheWarning) {
  Fixture first({{"level", 1}});
  first.session.Select(kModernStyle);
  const std::string text = first.session.Generate(4242, 3);
  const std::string link = first.session.CurrentLink();
  EXPECT_EQ(link, "#modern/4242/3");

  Fixture second({});
  EXPECT_EQ(second.session.FollowLink("#nowhere"), Session::LinkAction::none);
  EXPECT_EQ(second.session.FollowLink(link), Session::LinkAction::warnFirst);
  EXPECT_TRUE(second.store.values.empty()) << "nothing is written before the warning is read";
  second.session.AcceptPendingLink();
  EXPECT_EQ(second.store.values, (std::map<std::string, std::int32_t>{{"level", 1}}));
  EXPECT_EQ(second.session.Selected(), kModernStyle);
  EXPECT_EQ(second.session.ShownText(), text);
  EXPECT_EQ(second.session.CurrentLink(), link);
  // A link of a style offered shows at once; its count need not be the options'.
  EXPECT_EQ(second.session.FollowLink("#arabian/7"), Session::LinkAction::shown);
  EXPECT_EQ(second.session.CurrentLink(), "#arabian/7/1");
  EXPECT_FALSE(second.session.ShowsLastLines());
  EXPECT_EQ(second.session.FollowLink("#arabian/7/7"), Session::LinkAction::shown);
  EXPECT_TRUE(second.session.ShowsLastLines());
}

TEST(SessionTest, TheLevelTakenBackDropsModernAndARefusedWriteIsTriedAgain) {
  Fixture f({{"level", 1}});
  Session& s = f.session;
  s.Select(kModernStyle);
  EXPECT_FALSE(s.DropUnofferedStyle());
  f.store.refuse = true;
  EXPECT_EQ(s.Exchange("1", Shown(s, 0)), "");
  s.SaveOptions();
  EXPECT_EQ(f.store.values.at("level"), 1);
  EXPECT_TRUE(s.DropUnofferedStyle());
  EXPECT_EQ(s.Selected(), kArabianStyle);
  EXPECT_EQ(s.StyleCount(), 2);
  f.store.refuse = false;
  s.SaveOptions();
  EXPECT_EQ(f.store.values.at("level"), 0);
  // The default tab is written whatever the store held before.
  f.store.values["tab"] = 1;
  s.SaveDefaultTab();
  EXPECT_EQ(f.store.values.at("tab"), 0);
}

TEST(SessionTest, WithoutASeedSourceTextsFollowTheSeededRandomStateAndHaveNoLink) {
  MemoryStore store({});
  std::vector<std::string> texts[2];
  for (std::vector<std::string>& run : texts) {
    Session window(store, TextForm::stored);
    // Seeded before the data file, as the window does: the loaded engine draws from the seed.
    window.Seed(5);
    ASSERT_EQ(window.LoadData(DataFile(), "insultdata.dat"), DataLoadOutcome::Result::loaded);
    window.ReadOptions();
    run.push_back(window.ShowStyle());
    run.push_back(window.Generate());
    EXPECT_EQ(window.CurrentLink(), "");
    // A link's run still has its link.
    window.Generate(77, 1);
    EXPECT_EQ(window.CurrentLink(), "#arabian/77/1");
  }
  EXPECT_EQ(texts[0], texts[1]);
  EXPECT_NE(texts[0][0], texts[0][1]);
}

TEST(SessionTest, ARefusedDataFileKeepsWhatWasLoadedAndSaysWhyInTheWindowsWords) {
  Fixture f({});
  Session& s = f.session;
  s.Select(kShakespeareanStyle);
  const std::string text = s.Generate(9, 2);
  EXPECT_NE(text.find("Thou "), std::string::npos);
  EXPECT_EQ(s.LoadData("/nonexistent/insultdata.dat", "insultdata.dat"),
            DataLoadOutcome::Result::notOpened);
  ASSERT_EQ(s.LoadMessages().size(), 1u);
  EXPECT_EQ(s.LoadMessages()[0].fileName, "/nonexistent/insultdata.dat");
  EXPECT_EQ(s.LoadMessages()[0].text.find("The following error occurred whilst trying to open "
                                          "insultdata.dat:"),
            0u);
  EXPECT_EQ(s.ShowStyle(), text);
  EXPECT_EQ(s.CurrentLink(), "#shakespearean/9/2");

  // A session whose first file is refused has every slot empty.
  MemoryStore store({});
  Session empty(store, TextForm::stored, [] { return 1u; });
  EXPECT_EQ(empty.LoadData("/nonexistent/insultdata.dat", "insultdata.dat"),
            DataLoadOutcome::Result::notOpened);
  empty.ReadOptions();
  empty.Select(kShakespeareanStyle);
  EXPECT_EQ(empty.ShowStyle(), "Thou ???? ???? ????\r\n");
  EXPECT_EQ(empty.CombinationLabel(), "0 combinations available");
}

}  // namespace
}  // namespace scornsmith
