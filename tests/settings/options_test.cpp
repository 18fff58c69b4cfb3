// The options table: what is read, what is brought into range, and that only what changed is
// written back.
#include "settings/options.h"

#include <gtest/gtest.h>

#include "settings/profile_fixture.h"
#include "settings/profile_settings.h"

namespace scornsmith {
namespace {

TEST(OptionsTest, HandEditedValuesComeIntoRangeAndOnlyChangedOnesAreWritten) {
  testing::ScratchDirectory dir;
  const std::string file = dir.Path("test.ini");
  dir.WriteFile("test.ini", "[settings]\nnum=70000\ncaps=9\nlevel=-4\ntooltips=5\n");
  const ProfileSettings settings(file);
  Options stored = ReadStoredOptions(settings);
  // The count keeps the low 16 bits and is not brought into range (its field reports it).
  EXPECT_EQ(stored, (Options{4464, 9, 0, -4, 5}));
  const Options inRange = InRange(stored);
  EXPECT_EQ(inRange, (Options{4464, 1, 0, 0, 1}));
  EXPECT_EQ(InRange(FieldOf(&Options::offenceLevel), 3), 1);

  WriteOptions(settings, inRange, stored);
  EXPECT_EQ(stored, inRange);
  EXPECT_EQ(dir.ReadFile("test.ini"), "[settings]\nnum=70000\ncaps=1\nlevel=0\ntooltips=1\n");
  Options now = inRange;
  now.alwaysOnTop = 1;
  WriteOption(settings, FieldOf(&Options::capitalise), now, stored);
  EXPECT_EQ(stored.alwaysOnTop, 0) << "only the field asked for";
  WriteOptions(settings, now, stored);
  EXPECT_EQ(dir.ReadFile("test.ini"),
            "[settings]\nnum=70000\ncaps=1\nlevel=0\ntooltips=1\nontop=1\n");
}

}  // namespace
}  // namespace scornsmith
