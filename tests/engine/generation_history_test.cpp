// The history's cursor walk, its two state bits and the independence of two histories.
#include "engine/generation_history.h"

#include <gtest/gtest.h>

namespace scornsmith {
namespace {

// The two state bits are independent flags, so they combine with OR when no step is possible
// either way.
constexpr int kBoth = GenerationHistory::kCannotGoBack | GenerationHistory::kCannotGoForward;

// Append moves the cursor to the text it adds, so the history returned stands on the last of the
// texts.
GenerationHistory Holding(std::initializer_list<const char*> texts) {
  GenerationHistory history;
  for (const char* text : texts) history.Append(text);
  return history;
}

TEST(GenerationHistoryTest, NewAndSingleTextHistoriesCannotStep) {
  GenerationHistory history;
  EXPECT_EQ(history.HistorySize(), 0);
  EXPECT_EQ(history.CurrentText(), "(List empty)");
  EXPECT_EQ(history.HistoryState(), kBoth);
  // With no texts, the cursor can still move between -1 and 0, the places before the first and
  // after the last text, and neither holds a text to return.
  EXPECT_EQ(history.Back(), "(At limit)");
  EXPECT_EQ(history.Cursor(), -1);
  EXPECT_EQ(history.Forward(), "(At limit)");
  EXPECT_EQ(history.Cursor(), 0);
  EXPECT_EQ(history.CurrentText(), "(List empty)");

  history.Append("A");
  EXPECT_EQ(history.CurrentText(), "A");
  // A single text is both the oldest and the newest, so both bits stay set.
  EXPECT_EQ(history.HistoryState(), kBoth);
}

TEST(GenerationHistoryTest, BackWalksToTheOldestAndOnePastIt) {
  GenerationHistory history = Holding({"A", "B", "C"});
  EXPECT_EQ(history.Cursor(), 2);
  EXPECT_EQ(history.HistoryState(), GenerationHistory::kCannotGoForward);

  struct Step {
    const char* returned;
    std::int32_t cursor;
    const char* current;
    int state;
  };
  // The cursor goes from 2 down to -1 and stops there however often Back is called. Only the move
  // to -1 loses the current text; at 0 the first text is still shown, with just the back bit set.
  const Step steps[] = {
      {"B", 1, "B", 0},
      {"A", 0, "A", GenerationHistory::kCannotGoBack},
      {"(At limit)", -1, "(List empty)", kBoth},
      {"(At limit)", -1, "(List empty)", kBoth},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.returned);
    EXPECT_EQ(history.Back(), step.returned);
    EXPECT_EQ(history.Cursor(), step.cursor);
    EXPECT_EQ(history.CurrentText(), step.current);
    EXPECT_EQ(history.HistoryState(), step.state);
  }
  // From -1 the forward bit is set, yet a step forward reaches the first text.
  EXPECT_EQ(history.Forward(), "A");
  EXPECT_EQ(history.Cursor(), 0);
}

TEST(GenerationHistoryTest, ForwardPastTheNewestStopsOnePastIt) {
  GenerationHistory history = Holding({"A", "B", "C"});
  EXPECT_EQ(history.Forward(), "(At limit)");
  // One past the newest of three texts is 3, and a further step forward does not go beyond it. One
  // step back from there is therefore enough to return to "C".
  EXPECT_EQ(history.Cursor(), 3);
  EXPECT_EQ(history.CurrentText(), "(List empty)");
  EXPECT_EQ(history.HistoryState(), GenerationHistory::kCannotGoForward);
  EXPECT_EQ(history.Forward(), "(At limit)");
  EXPECT_EQ(history.Cursor(), 3);
  EXPECT_EQ(history.Back(), "C");
}

TEST(GenerationHistoryTest, AppendKeepsEveryTextAndMovesToTheEnd) {
  GenerationHistory history = Holding({"A", "B", "C"});
  history.Back();
  history.Back();
  // The cursor stands on "A" at this point. Append does not cut off the texts after it: "B" and
  // "C" stay, "D" goes to index 3 and the cursor jumps there.
  history.Append("D");
  EXPECT_EQ(history.HistorySize(), 4);
  EXPECT_EQ(history.Cursor(), 3);
  EXPECT_EQ(history.CurrentText(), "D");
  EXPECT_EQ(history.Back(), "C");
  EXPECT_EQ(history.Back(), "B");
  // An empty text is a text like any other.
  history.Append("");
  EXPECT_EQ(history.HistorySize(), 5);
  EXPECT_EQ(history.CurrentText(), "");
}

TEST(GenerationHistoryTest, TwoHistoriesAreIndependent) {
  GenerationHistory first = Holding({"A", "B"});
  GenerationHistory second = Holding({"X"});
  // Moves and appends are interleaved so that a cursor or list shared between the two objects
  // would show in the sizes and texts below.
  first.Back();
  second.Append("Y");
  second.Append("Z");
  EXPECT_EQ(first.HistorySize(), 2);
  EXPECT_EQ(first.CurrentText(), "A");
  EXPECT_EQ(second.HistorySize(), 3);
  EXPECT_EQ(second.CurrentText(), "Z");
  EXPECT_EQ(second.Back(), "Y");
  EXPECT_EQ(first.CurrentText(), "A");
}

}  // namespace
}  // namespace scornsmith
