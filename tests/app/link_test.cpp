// The link form and the count field's rule: what each text reads as.
#include "app/link.h"

#include <gtest/gtest.h>

#include "app/count_text.h"

namespace scornsmith {
namespace {

TEST(TextLinkTest, ReadsStyleSeedAndCountAndRefusesTheRest) {
  struct Case {
    const char* text;
    bool read;
    // The style, seed and count of a refused text are placeholders and are not compared.
    StyleIndex style;
    // Empty means the link leaves the seed out, which differs from a seed of 0; count works the
    // same way.
    std::optional<std::uint32_t> seed;
    std::optional<std::int16_t> count;
  };
  // Style names read in any case. The seed spans 32 unsigned bits, so 4294967295 reads and
  // 4294967296 does not; the count runs from 1 to 32767, beyond the 500 of the count field. An
  // empty seed is accepted, as in "#arabian//5", but an empty count after its slash is not.
  const Case cases[] = {
      {"#arabian", true, kArabianStyle, {}, {}},
      {"#Shakespearean/0/500", true, kShakespeareanStyle, 0u, 500},
      {"#MODERN/4294967295/32767", true, kModernStyle, 4294967295u, 32767},
      {"#arabian/", true, kArabianStyle, {}, {}},
      {"#arabian//5", true, kArabianStyle, {}, 5},
      {"#arabian/12", true, kArabianStyle, 12u, {}},
      {"arabian/1/1", false, 0, {}, {}},
      {"#", false, 0, {}, {}},
      {"#persian/1/1", false, 0, {}, {}},
      {"#arabian/4294967296/1", false, 0, {}, {}},
      {"#arabian/99999999999999999999999/1", false, 0, {}, {}},
      {"#arabian/1/0", false, 0, {}, {}},
      {"#arabian/1/32768", false, 0, {}, {}},
      {"#arabian/1/", false, 0, {}, {}},
      {"#arabian/-1/1", false, 0, {}, {}},
      {"#arabian/1/1/1", false, 0, {}, {}},
      {"#arabian/+1", false, 0, {}, {}},
      {"#ara bian", false, 0, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<TextLink> link = ParseTextLink(c.text);
    // Ends the whole test on a mismatch, so past the next line link holds a value that was
    // expected.
    ASSERT_EQ(link.has_value(), c.read);
    if (!link) continue;
    EXPECT_EQ(link->style, c.style);
    EXPECT_EQ(link->seed, c.seed);
    EXPECT_EQ(link->count, c.count);
  }
}

TEST(TextLinkTest, WrittenLinksReadBack) {
  // The largest seed and count are written in full, and the style in lower case.
  EXPECT_EQ(FormatTextLink(kModernStyle, 4294967295u, 32767), "#modern/4294967295/32767");
  const std::optional<TextLink> link = ParseTextLink(FormatTextLink(kShakespeareanStyle, 7, 3));
  ASSERT_TRUE(link);
  EXPECT_EQ(link->style, kShakespeareanStyle);
  EXPECT_EQ(link->seed, 7u);
  EXPECT_EQ(link->count, 3);
}

TEST(CountTextTest, ReadsOneSignedSixteenBitNumberAndTellsWhatIsWrong) {
  constexpr char kRange[] = "Please enter an integer between 1 and 500.";
  constexpr char kNoNumber[] = "Please enter an integer.";
  struct Case {
    const char* text;
    // A number out of range is still returned beside its message: "501" gives 501 and kRange. Only
    // text that is no 16-bit number, such as "32768", gives no value and kNoNumber.
    std::optional<std::int16_t> value;
    const char* message;
  };
  // Spaces and tabs around the number and one sign are allowed; a line break, a second sign or a
  // thousands comma is not.
  const Case cases[] = {
      {"1", 1, ""},
      {"500", 500, ""},
      {" \t+12\t ", 12, ""},
      {"0", 0, kRange},
      {"501", 501, kRange},
      {"-5", -5, kRange},
      {"32767", 32767, kRange},
      {"-32768", -32768, kRange},
      {"+3", 3, ""},
      {"32768", {}, kNoNumber},
      {"-32769", {}, kNoNumber},
      {"--1", {}, kNoNumber},
      {"1,000", {}, kNoNumber},
      {"", {}, kNoNumber},
      {"  ", {}, kNoNumber},
      {"+-1", {}, kNoNumber},
      {"++1", {}, kNoNumber},
      {"1 2", {}, kNoNumber},
      {"0x10", {}, kNoNumber},
      {"7a", {}, kNoNumber},
      {"\n7", {}, kNoNumber},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const CountReading reading = ReadCountText(c.text);
    EXPECT_EQ(reading.value, c.value);
    EXPECT_EQ(reading.message, c.message);
  }
}

}  // namespace
}  // namespace scornsmith
