// The integer store: atol parsing, radix text, the program's keys and defaults, where the
// program's file lives and the move from where earlier versions kept it.
#include "settings/profile_settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "settings/profile_fixture.h"
#include "settings/profile_functions.h"
#include "settings/profile_keys.h"

namespace scornsmith {
namespace {

TEST(ProfileSettingsTest, ParsesAsAtolDoes) {
  struct Case {
    const char* text;
    std::int32_t value;
  };
  const Case cases[] = {
      {"42", 42},
      {"-7", -7},
      {"+3", 3},
      {"  12  ", 12},
      {"\t\n\v\f\r 7", 7},
      {"12abc", 12},
      {"1 2", 1},
      {"abc", 0},
      {"", 0},
      {"-", 0},
      {"+-1", 0},
      {"- 1", 0},
      {"4294967297", 1},
      {"4294967295", -1},
      {"2147483648", INT32_MIN},
      {"-2147483648", INT32_MIN},
      {"-4294967297", -1},
      {"007", 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseProfileInt(c.text), c.value);
  }
}

TEST(ProfileSettingsTest, FormatsDecimalText) {
  struct Case {
    std::int32_t value;
    const char* text;
  };
  const Case cases[] = {
      {-1, "-1"}, {0, "0"}, {500, "500"}, {INT32_MIN, "-2147483648"}, {INT32_MAX, "2147483647"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(FormatProfileInt(c.value), c.text);
  }
}

// ReadInt on the value texts a person may leave in the file.
TEST(ProfileSettingsTest, ReadsStoredTextLikeAtolAndTheDefaultOnlyWhenAbsent) {
  struct Case {
    std::optional<std::string> file;
    std::int32_t value;
  };
  const Case cases[] = {
      {"[settings]\nnum=\n", 0},
      {"[settings]\nnum=abc\n", 0},
      {"[settings]\nnum=12abc\n", 12},
      {"[settings]\nnum=  7\n", 7},
      {"[settings]\nnum=-1\n", -1},
      {"[settings]\nnum=+2\n", 2},
      {"[settings]\nnum=4294967297\n", 1},
      {"[settings]\nnum=\"5\"\n", 5},
      {"[settings]\nnum=500\n", 500},
      {"[Settings]\r\nNUM = 3\r\n", 3},
      {"[settings]\nnumber=3\n", kNumKey.defaultValue},
      {"[other]\nnum=3\n", kNumKey.defaultValue},
      {"", kNumKey.defaultValue},
      {std::nullopt, kNumKey.defaultValue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.value_or("(no file)"));
    testing::ScratchDirectory dir;
    if (c.file) dir.WriteFile("p.ini", *c.file);
    ProfileSettings settings(dir.Path("p.ini"));
    EXPECT_EQ(settings.ReadInt(kSettingsSection, kNumKey.name, kNumKey.defaultValue), c.value);
  }
}

TEST(ProfileSettingsTest, WritesDecimalTextThatReadsBack) {
  testing::ScratchDirectory dir;
  ProfileSettings settings(dir.Path("p.ini"));
  EXPECT_TRUE(settings.WriteInt(kSettingsSection, kTabKey.name, -1, 10));
  EXPECT_EQ(dir.ReadFile("p.ini"), "[settings]\ntab=-1\n");
  for (std::int32_t value : {2, 0, INT32_MIN, INT32_MAX}) {
    SCOPED_TRACE(value);
    EXPECT_TRUE(settings.WriteInt(kSettingsSection, kTabKey.name, value, 10));
    EXPECT_EQ(settings.ReadInt(kSettingsSection, kTabKey.name, 99), value);
  }
  EXPECT_EQ(dir.ReadFile("p.ini"), "[settings]\ntab=2147483647\n");
  // No caller writes another radix: it is refused, and nothing is written.
  EXPECT_FALSE(settings.WriteInt(kSettingsSection, kCapsKey.name, 255, 16));
  EXPECT_EQ(dir.ReadFile("p.ini"), "[settings]\ntab=2147483647\n");
}

// Sets an environment variable for one scope; null unsets it.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* variable, const char* value) : name(variable) {
    if (const char* before = std::getenv(name)) old = before;
    value ? ::setenv(name, value, 1) : ::unsetenv(name);
  }
  ~ScopedEnvironment() { old ? ::setenv(name, old->c_str(), 1) : ::unsetenv(name); }

 private:
  const char* name;
  std::optional<std::string> old;
};

TEST(ProfileSettingsTest, BareNameLivesInTheProgramsConfigurationDirectory) {
  struct Case {
    const char* what;
    const char* configHome;
    const char* home;
    const char* fileName;
    const char* path;
    const char* directoryToCreate;
    const char* formerPath;
  };
  const Case cases[] = {
      {"XDG_CONFIG_HOME", "/cfg", "/home/u", "Scornsmith.ini", "/cfg/scornsmith/Scornsmith.ini",
       "/cfg/scornsmith", "/cfg/Scornsmith.ini"},
      {"trailing slash", "/cfg//", "/home/u", "Scornsmith.ini", "/cfg/scornsmith/Scornsmith.ini",
       "/cfg/scornsmith", "/cfg/Scornsmith.ini"},
      {"unset", nullptr, "/home/u", "Scornsmith.ini", "/home/u/.config/scornsmith/Scornsmith.ini",
       "/home/u/.config/scornsmith", "/home/u/.config/Scornsmith.ini"},
      {"empty", "", "/home/u", "Scornsmith.ini", "/home/u/.config/scornsmith/Scornsmith.ini",
       "/home/u/.config/scornsmith", "/home/u/.config/Scornsmith.ini"},
      {"relative, so ignored", "cfg", "/home/u", "Scornsmith.ini",
       "/home/u/.config/scornsmith/Scornsmith.ini", "/home/u/.config/scornsmith",
       "/home/u/.config/Scornsmith.ini"},
      {"a directory part", "/cfg", "/home/u", "sub/x.ini", "sub/x.ini", "", ""},
      {"the current directory", "/cfg", "/home/u", "./x.ini", "./x.ini", "", ""},
      {"an absolute path", "/cfg", "/home/u", "/etc/x.ini", "/etc/x.ini", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScopedEnvironment configHome("XDG_CONFIG_HOME", c.configHome);
    ScopedEnvironment home("HOME", c.home);
    ProfilePath where = ResolveProfilePath(c.fileName);
    EXPECT_EQ(where.path, c.path);
    EXPECT_EQ(where.directoryToCreate, c.directoryToCreate);
    EXPECT_EQ(where.formerPath, c.formerPath);
  }
}

// A profile file where earlier versions kept it, straight in the configuration directory, is
// moved to the new place whole (comments too) at the first read or write, unless the new place
// already holds one.
TEST(ProfileSettingsTest, MovesTheFormerFileOnceAtTheFirstReadOrWrite) {
  const std::string former = "; mine\n[settings]\nnum=7\ntab=2\n";
  const std::string newer = "[settings]\nnum=3\n";
  struct Case {
    const char* what;
    std::optional<std::string> formerFile;
    std::optional<std::string> newFile;
    bool write;  // the first access writes "caps"=0, else it reads "num"
    std::int32_t num;
    std::optional<std::string> newAfter;
    bool formerStays;
  };
  const Case cases[] = {
      {"read moves it", former, std::nullopt, false, 7, former, false},
      {"write moves it, then writes", former, std::nullopt, true, 7,
       "; mine\n[settings]\nnum=7\ntab=2\ncaps=0\n", false},
      {"the new place wins", former, newer, false, 3, newer, true},
      {"nothing to move", std::nullopt, std::nullopt, false, 1, std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::ScratchDirectory dir;
    ScopedEnvironment configHome("XDG_CONFIG_HOME", dir.Path().c_str());
    if (c.formerFile) {
      dir.WriteFile("Scornsmith.ini", *c.formerFile);
      dir.WriteFile("Scornsmith.ini.lock", "");
    }
    if (c.newFile) {
      std::filesystem::create_directory(dir.Path() / "scornsmith");
      dir.WriteFile("scornsmith/Scornsmith.ini", *c.newFile);
    }
    ProfileSettings settings(kProfileFileName);
    if (c.write) {
      EXPECT_TRUE(settings.WriteInt(kSettingsSection, "caps", 0, 10));
    }
    EXPECT_EQ(settings.ReadInt(kSettingsSection, "num", 1), c.num);

    EXPECT_EQ(dir.ReadFile("scornsmith/Scornsmith.ini"), c.newAfter);
    EXPECT_EQ(dir.ReadFile("Scornsmith.ini").has_value(), c.formerStays);
    EXPECT_EQ(dir.ReadFile("Scornsmith.ini.lock").has_value(), c.formerStays);
    if (!c.formerFile && !c.newFile) {
      EXPECT_TRUE(dir.Entries().empty()) << "reading created something";
    }
    struct stat st;
    if (c.formerFile && !c.newFile) {
      ASSERT_EQ(::stat(dir.Path("scornsmith").c_str(), &st), 0);
      EXPECT_EQ(st.st_mode & 0777, 0700u);
      // Moved once: a second file in the old place later is left alone, the new one wins.
      dir.WriteFile("Scornsmith.ini", newer);
      EXPECT_EQ(settings.ReadInt(kSettingsSection, "num", 1), 7);
      EXPECT_EQ(dir.ReadFile("Scornsmith.ini"), newer);
    }
  }
}

// The program's own store: defaults with no file, nothing made by reading, the configuration
// directory made (private) at the first write.
TEST(ProfileSettingsTest, ProgramStoreReadsDefaultsAndCreatesItsDirectoryAtTheFirstWrite) {
  testing::ScratchDirectory dir;
  const std::string configHome = (dir.Path() / "config" / "nested").string();
  ScopedEnvironment environment("XDG_CONFIG_HOME", configHome.c_str());
  ProfileSettings& settings = ProgramSettings();
  EXPECT_EQ(&settings, &ProgramSettings());
  EXPECT_EQ(settings.FileName(), "Scornsmith.ini");

  struct Expected {
    ProfileKey key;
    std::int32_t value;
  };
  const Expected defaults[] = {{kNumKey, 1},   {kCapsKey, 1},     {kOnTopKey, 0},
                               {kLevelKey, 0}, {kTooltipsKey, 1}, {kTabKey, 0}};
  for (const Expected& e : defaults) {
    SCOPED_TRACE(e.key.name);
    EXPECT_EQ(settings.ReadInt(kSettingsSection, e.key.name, e.key.defaultValue), e.value);
  }
  EXPECT_TRUE(dir.Entries().empty()) << "reading created something";

  for (const ProfileKey& key : kOptionKeys) {
    EXPECT_TRUE(settings.WriteInt(kSettingsSection, key.name, key.defaultValue + 1, 10));
  }
  struct stat st;
  ASSERT_EQ(::stat(configHome.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  std::optional<std::string> written = dir.ReadFile("config/nested/scornsmith/Scornsmith.ini");
  EXPECT_EQ(written, "[settings]\nnum=2\ncaps=2\nontop=1\nlevel=1\ntooltips=2\n");
}

// A save the file system refuses says why on standard error: the file and the cause, once for
// each cause, however often it is refused.
TEST(ProfileSettingsTest, RefusedWriteSaysWhyOncePerCause) {
  testing::ScratchDirectory dir;
  const std::string file = dir.Path("test.ini");
  ASSERT_EQ(::mkdir(file.c_str(), 0755), 0);
  ProfileSettings settings(file);
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(settings.WriteInt("settings", "caps", 0, 10));
  EXPECT_FALSE(settings.WriteInt("settings", "num", 3, 10));
  ASSERT_EQ(::rmdir(file.c_str()), 0);
  ASSERT_EQ(::unlink((file + ".lock").c_str()), 0);
  ASSERT_EQ(::mkdir((file + ".lock").c_str(), 0755), 0);
  EXPECT_FALSE(settings.WriteInt("settings", "caps", 0, 10));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "Scornsmith: an option was not saved: " + file +
                ": Is a directory\n"
                "Scornsmith: an option was not saved: " +
                file + ": " + file + ".lock: Is a directory\n");
}

}  // namespace
}  // namespace scornsmith
