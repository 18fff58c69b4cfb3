/*
 * Checks the scrambling of list words against bytes worked out by hand. Encoding XORs each byte,
 * and then a zero terminator, with a 13-character key that repeats, and escapes results that would
 * be 0x00 or 0xAD; decoding reverses this and stops at the first zero. Hand-made stored forms, the
 * length limit and the in-place ScrambleText are covered as well.
 */
#include "data/scramble.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace scornsmith {
namespace {

// A key of our own for exact byte expectations, independent of the build's setting.
constexpr char kKey[] = "ABCDEFGHIJKLM";

// Takes ints because the XOR of two chars is an int, and because values such as 0xAD do not fit a
// signed char in a braced list without narrowing.
std::string Bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out += static_cast<char>(v);
  return out;
}

TEST(ScrambleTest, EncodesToTheStoredBytes) {
  struct Case {
    const char* name;
    std::string plain;
    std::string stored;
  };
  // 'a' ^ 'A' is 0x20, as are the next two pairs, so "abc" stores as 20 20 20 and then 'D', the
  // terminator under the fourth key character. An escape takes two stored bytes but one key
  // position: in "xB" the terminator still meets 'C'.
  const Case cases[] = {
      {"three letters and the scrambled terminator", "abc",
       Bytes({'a' ^ 'A', 'b' ^ 'B', 'c' ^ 'C', 'D'})},
      {"empty text is the key's first character", "", "A"},
      {"a byte equal to its key character escapes as AD 10", "xB",
       Bytes({'x' ^ 'A', 0xAD, 0x10, 'C'})},
      {"a byte scrambling to AD escapes as AD 11", Bytes({0xAD ^ 'A'}), Bytes({0xAD, 0x11, 'B'})},
      {"the key starts again after 13 bytes", std::string(14, '\x01'),
       [] {
         std::string s;
         for (int i = 0; i < 14; ++i) s += static_cast<char>(1 ^ kKey[i % 13]);
         return s + kKey[14 % 13];
       }()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(EncodeListString(c.plain, kKey), c.stored);
    EXPECT_EQ(DecodeListString(c.stored, kKey), c.plain);
  }
}

TEST(ScrambleTest, DecodesOddStoredForms) {
  struct Case {
    const char* name;
    std::string stored;
    std::string plain;
  };
  // The encoder does not write most of these forms, so they are only decoded. A trailing AD stands
  // for 0x00, which unscrambles at the second position to 'B', giving "qB".
  const Case cases[] = {
      {"AD with another byte yields that byte", Bytes({0xAD, 'a' ^ 'A', 'B'}), "a"},
      {"a trailing AD yields 0x00 before unscrambling", Bytes({'q' ^ 'A', 0xAD}), "qB"},
      {"an early unscrambled 0x00 ends the text", Bytes({'h' ^ 'A', 'B', 'z' ^ 'C', 'D'}), "h"},
      {"a stored 0x00 ends the stored bytes", Bytes({'o' ^ 'A', 'k' ^ 'B', 'C', 0, 'x'}), "ok"},
      {"an AD before a stored 0x00 is a trailing one", Bytes({'q' ^ 'A', 0xAD, 0, 'x', 'y'}), "qB"},
      {"no terminator keeps every decoded byte", Bytes({'n' ^ 'A', 'o' ^ 'B'}), "no"},
      {"the empty stored string", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DecodeListString(c.stored, kKey), c.plain);
  }
}

TEST(ScrambleTest, EveryByteValueRoundTripsWithoutStoringZero) {
  std::string plain;
  // Starts at 1 because a zero in the text would end it on decoding.
  for (int i = 1; i < 256; ++i) plain += static_cast<char>(i);
  // 255 leaves 8 when divided by 13, so the second copy meets the key 8 positions further on.
  plain += plain;  // each value meets two key positions
  const std::string stored = EncodeListString(plain, kKey);
  EXPECT_EQ(stored.find('\0'), std::string::npos);
  EXPECT_EQ(DecodeListString(stored, kKey), plain);
}

TEST(ScrambleTest, RefusesTextsPastTheSixteenBitLimit) {
  const std::string longest(kMaxListStringLength, 'x');
  // The encoded text is one byte longer than the decoder accepts, because of its terminator.
  // Cutting that byte off is harmless, as text without a terminator decodes in full, and 'x' is
  // not in the key, so no escape lengthens it.
  EXPECT_EQ(DecodeListString(EncodeListString(longest, kKey).substr(0, kMaxListStringLength), kKey)
                .size(),
            kMaxListStringLength);
  EXPECT_THROW(EncodeListString(longest + "x", kKey), std::length_error);
  EXPECT_THROW(DecodeListString(std::string(kMaxListStringLength + 1, 'x'), kKey),
               std::length_error);
}

TEST(ScrambleTest, ScrambleTextIsItsOwnInverseAndIgnoresNonPositiveLengths) {
  std::string text = "hello, world";
  ScrambleText(text.data(), static_cast<std::int16_t>(text.size()), kKey);
  // Without this check, a function that did nothing would pass the round trip below.
  EXPECT_NE(text, "hello, world");
  ScrambleText(text.data(), static_cast<std::int16_t>(text.size()), kKey);
  EXPECT_EQ(text, "hello, world");
  ScrambleText(text.data(), -4, kKey);
  ScrambleText(text.data(), 0, kKey);
  EXPECT_EQ(text, "hello, world");
}

}  // namespace
}  // namespace scornsmith
