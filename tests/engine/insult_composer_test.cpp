// The one composer: the printed form composed word by word against the printed form of the
// stored text, any sink's room, and the window's text against a program's request.
#include "engine/insult_composer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "data/code_page.h"
#include "data/insult_data.h"
#include "engine/insult_engine.h"
#include "engine/insult_generator.h"
#include "support/temp_dir.h"

namespace scornsmith {
namespace {

// Each style's lists, Arabian, Shakespearean, Modern: words that the search for "%s" treats
// specially, CRs and LFs inside and at the end of words, control characters, bytes that become
// two or three in UTF-8, and a long list.
std::vector<std::vector<WordList>> TrickyLists() {
  WordList many;
  for (int i = 0; i < 40000; ++i) {
    // Appended, not "n" + ...: GCC 12 warns falsely (-Wrestrict) on a literal plus a temporary.
    std::string word = "n";
    word += std::to_string(i);
    many.push_back(word);
  }
  return {
      {{"w\r", "\r\n", "\xFF"}, {"\x1B[2J", "\x7F", "\x81"}, many, {"x%sy", "plain"}, {}},
      {{"x%sy", "%s", "100%", "caf\xE9", "%"}, {"s", "a\r\nb", "\r", "\x80%s"}, {"end\r", "\n"}},
      {{"\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80", "\t"},
       many,
       {"a"},
       {"b\r"}},
  };
}

std::vector<ComposerStyle> Styles(const std::vector<std::vector<WordList>>& lists, bool caps) {
  std::vector<ComposerStyle> styles;
  for (StyleIndex style = 0; style < kStyleCount; ++style) {
    styles.push_back({StylePattern(style, caps), lists[static_cast<std::size_t>(style)]});
  }
  return styles;
}

// A sink that lends no more room than it is asked for and keeps each piece it takes back.
class PieceSink final : public InsultSink {
 public:
  std::span<char> Room(char* end, std::size_t size) override {
    Take(end);
    room.assign(size, '\0');
    return room;
  }
  void Finish(char* end) override { Take(end); }

  std::vector<std::string> pieces;

 private:
  void Take(char* end) {
    if (end != nullptr)
      pieces.emplace_back(room.data(), static_cast<std::size_t>(end - room.data()));
  }
  std::vector<char> room;
};

// The printed form of count stored insults, composed and printed one at a time: a word's own line
// break cannot be told from an insult's line end in a longer text.
std::string PrintedOneByOne(const InsultComposer& stored, int count, std::size_t style, bool drawn,
                            RandomState& random) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    StringSink one;
    drawn ? stored.ComposeDrawn(1, random, one) : stored.Compose(1, style, random, one);
    text += PrintedForm(one.Text());
  }
  return text;
}

TEST(InsultComposerTest, PrintedTextIsThePrintedFormOfTheStoredText) {
  const auto lists = TrickyLists();
  for (const bool caps : {true, false}) {
    const auto styles = Styles(lists, caps);
    const InsultComposer stored(styles, TextForm::stored);
    const InsultComposer printed(styles, TextForm::printed);
    for (const std::uint32_t seed : {0u, 1u, 12345u, 4294967295u}) {
      for (const int count : {1, 3000}) {
        // Each style alone, then a style drawn per insult.
        for (std::size_t style = 0; style <= styles.size(); ++style) {
          SCOPED_TRACE(std::to_string(seed) + " " + std::to_string(count) + " " +
                       std::to_string(style) + (caps ? " caps" : ""));
          RandomState a(seed);
          RandomState b(seed);
          StringSink printedText;
          const bool drawn = style == styles.size();
          const std::string expected = PrintedOneByOne(stored, count, style, drawn, a);
          if (drawn) {
            printed.ComposeDrawn(count, b, printedText);
          } else {
            printed.Compose(count, style, b, printedText);
          }
          EXPECT_TRUE(printedText.Text() == expected);
          EXPECT_EQ(std::count(printedText.Text().begin(), printedText.Text().end(), '\n'), count)
              << "one line an insult";
          EXPECT_EQ(a.Value(), b.Value()) << "both forms draw the same numbers";
        }
      }
    }
  }
}

TEST(InsultComposerTest, EverySinkGetsTheSameText) {
  const auto lists = TrickyLists();
  const auto styles = Styles(lists, true);
  for (const TextForm form : {TextForm::stored, TextForm::printed}) {
    const InsultComposer composer(styles, form);
    RandomState a(7);
    RandomState b(7);
    StringSink whole;
    PieceSink pieces;
    composer.ComposeDrawn(500, a, whole);
    composer.ComposeDrawn(500, b, pieces);
    std::string joined;
    for (const std::string& piece : pieces.pieces) joined += piece;
    EXPECT_GT(pieces.pieces.size(), 100u) << "the room ran out again and again";
    EXPECT_TRUE(joined == whole.Text());
    EXPECT_EQ(a.Value(), b.Value());
  }
  // No insults: the sink is still finished, with nothing in it.
  RandomState random(1);
  StringSink none;
  InsultComposer(styles, TextForm::printed).Compose(0, 1, random, none);
  EXPECT_EQ(none.Text(), "");
  EXPECT_EQ(random.Value(), 1u);
}

TEST(InsultComposerTest, TheWindowsTextIsTheTextAProgramAsksFor) {
  testing::TempDir dir;
  InsultData store;
  const auto lists = TrickyLists();
  for (StyleIndex style = 0; style < kStyleCount; ++style) {
    const auto& own = lists[static_cast<std::size_t>(style)];
    for (std::size_t slot = 0; slot < own.size(); ++slot) {
      store.SetList(kStyles[style].keys.firstKey + static_cast<ListKey>(slot), own[slot]);
    }
  }
  FileException error;
  const std::string path = dir / "tricky.dat";
  ASSERT_TRUE(store.Save(path, &error));

  InsultEngine engine;
  ComposeRequest request;
  request.form = TextForm::stored;
  EXPECT_EQ(engine.Compose(request), "Thou ???? ???? ????\r\n") << "before LoadData";
  ASSERT_TRUE(engine.LoadData(path, &error));
  for (StyleIndex style = 0; style < kStyleCount; ++style) {
    engine.SetStyle(style);
    for (const bool caps : {true, false}) {
      SCOPED_TRACE(std::to_string(style) + (caps ? " caps" : ""));
      engine.Seed(99);
      // Two presses draw on from where the first left off.
      std::string text = engine.Generate(300, caps);
      text += engine.Generate(200, caps);
      const int size = engine.HistorySize();
      request = {style, false, 500, caps, 99, TextForm::stored};
      EXPECT_TRUE(engine.Compose(request) == text);
      request.form = TextForm::printed;
      const ComposerStyle own[] = {{StylePattern(style, caps), lists[static_cast<std::size_t>(style)]}};
      RandomState random(99);
      EXPECT_TRUE(engine.Compose(request) ==
                  PrintedOneByOne(InsultComposer(own, TextForm::stored), 500, 0, false, random));
      EXPECT_EQ(engine.HistorySize(), size) << "a request leaves the history alone";
    }
  }
}

}  // namespace
}  // namespace scornsmith
