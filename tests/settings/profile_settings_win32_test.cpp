// The settings store over Windows' own profile functions: where a bare name is kept, the keys
// and defaults, reading that creates nothing, values written and read back. How the system
// edits the file's bytes is its own affair and is not checked here (wine edits differently).
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>

#include "settings/profile_access.h"
#include "settings/profile_keys.h"
#include "settings/profile_settings.h"
#include "support/temp_dir.h"
#include "system/windows_profile.h"

namespace scornsmith {
namespace {

namespace fs = std::filesystem;

// Points %APPDATA% at a scratch folder for one test.
class ProfileSettingsWin32Test : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(dir.Path().empty());
    wchar_t buffer[MAX_PATH];
    const DWORD length = GetEnvironmentVariableW(L"APPDATA", buffer, MAX_PATH);
    // On success the call returns the length without the terminator, 0 when it fails, and the size
    // needed when the buffer is too small. Only a length between those bounds describes text in
    // the buffer.
    if (length > 0 && length < MAX_PATH) previous = std::wstring(buffer, length);
    SetEnvironmentVariableW(L"APPDATA", dir.Path().wstring().c_str());
  }
  void TearDown() override {
    // A null value removes the variable, which is how a variable that was not set before is put
    // back.
    SetEnvironmentVariableW(L"APPDATA", previous.empty() ? nullptr : previous.c_str());
  }

  fs::path ProgramFolder() const { return dir.Path() / "Scornsmith"; }
  fs::path ProgramFile() const { return ProgramFolder() / kProfileFileName; }

  // Each test gets its own fixture object, hence a new empty folder, deleted by the destructor
  // after TearDown.
  testing::TempDir dir;
  std::wstring previous;
};

TEST_F(ProfileSettingsWin32Test, BareNameLivesInTheUsersApplicationData) {
  EXPECT_EQ(fs::path(WindowsProfilePath(kProfileFileName)), ProgramFile());
  EXPECT_EQ(WindowsProfilePath("C:\\elsewhere\\p.ini"), "C:\\elsewhere\\p.ini");
  // Either separator makes it a name with a directory part, which comes back unchanged.
  EXPECT_EQ(WindowsProfilePath("sub/p.ini"), "sub/p.ini");
}

TEST_F(ProfileSettingsWin32Test, ReadingWithoutAFileGivesTheDefaultsAndCreatesNothing) {
  const ProfileSettings settings(kProfileFileName);
  const ProfileKey keys[] = {kNumKey, kCapsKey, kOnTopKey, kLevelKey, kTooltipsKey, kTabKey};
  const std::int32_t expected[] = {1, 1, 0, 0, 1, 0};
  for (std::size_t i = 0; i < std::size(keys); ++i) {
    SCOPED_TRACE(keys[i].name);
    EXPECT_EQ(settings.ReadInt(kSettingsSection, keys[i].name, keys[i].defaultValue), expected[i]);
  }
  EXPECT_FALSE(fs::exists(ProgramFolder()));
}

TEST_F(ProfileSettingsWin32Test, FirstWriteMakesTheFolderAndValuesReadBack) {
  const ProfileSettings settings(kProfileFileName);
  for (const std::int32_t value : {-1, 0, 500, 2147483647}) {
    SCOPED_TRACE(value);
    EXPECT_TRUE(settings.WriteInt(kSettingsSection, kTabKey.name, value, 10));
    // The default 7 is none of the written values, so a value that was not stored cannot pass as
    // read back.
    EXPECT_EQ(settings.ReadInt(kSettingsSection, kTabKey.name, 7), value);
  }
  const std::string text = testing::ReadFile(ProgramFile().string());
  EXPECT_NE(text.find("[settings]"), std::string::npos) << text;
  EXPECT_NE(text.find("tab=2147483647"), std::string::npos) << text;
}

TEST_F(ProfileSettingsWin32Test, StoredTextsReadAsAtolReadsThem) {
  fs::create_directories(ProgramFolder());
  // The temporary stream closes at the end of this statement, so the bytes are in the file before
  // the first read. Binary mode keeps \r\n from becoming \r\r\n.
  std::ofstream(ProgramFile(), std::ios::binary)
      << "[settings]\r\nnum=12abc\r\ncaps=  7\r\nontop=\r\nlevel=abc\r\ntooltips=4294967297\r\n"
         "tab=+2\r\n";
  const ProfileSettings settings(kProfileFileName);
  const struct {
    ProfileKey key;
    std::int32_t value;
  } cases[] = {{kNumKey, 12},  {kCapsKey, 7},     {kOnTopKey, 0},
               {kLevelKey, 0}, {kTooltipsKey, 1}, {kTabKey, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key.name);
    // No expected value is 99, so a key taken for absent would show: the empty "ontop" must give
    // 0, not the default. For "tooltips", 4294967297 is 2^32 + 1, and its low 32 bits give 1.
    EXPECT_EQ(settings.ReadInt(kSettingsSection, c.key.name, 99), c.value);
  }
}

// A folder where the file should be reads as the defaults, which the system's functions do
// without a word: standard error says once which file could not be read and why.
TEST_F(ProfileSettingsWin32Test, UnreadableFileReadsAsDefaultsAndIsSaidOnce) {
  fs::create_directories(ProgramFile());
  const ProfileSettings settings(kProfileFileName);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(settings.ReadInt(kSettingsSection, kNumKey.name, kNumKey.defaultValue), 1);
  EXPECT_EQ(settings.ReadInt(kSettingsSection, kLevelKey.name, kLevelKey.defaultValue), 0);
  const std::string said = ::testing::internal::GetCapturedStderr();
  const std::string start =
      "Scornsmith: unable to access " + WindowsProfilePath(kProfileFileName) + ": ";
  ASSERT_EQ(said.substr(0, start.size()), start) << said;
  const std::string end = "; the options were not read\n";
  ASSERT_GT(said.size(), start.size() + end.size()) << said;
  EXPECT_EQ(said.substr(said.size() - end.size()), end) << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;

  // A missing file is no failure to tell.
  fs::remove(ProgramFile());
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(settings.ReadInt(kSettingsSection, kNumKey.name, kNumKey.defaultValue), 1);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

// A refused save names the file by its whole path and the cause in the system's words, not by
// its bare name and an error number.
TEST_F(ProfileSettingsWin32Test, RefusedWriteNamesTheWholePathAndTheCause) {
  fs::create_directories(ProgramFile());  // a folder where the file should be
  const ProfileSettings settings(kProfileFileName);
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(settings.WriteInt(kSettingsSection, kTabKey.name, 1, 10));
  const std::string said = ::testing::internal::GetCapturedStderr();
  const std::string start =
      "Scornsmith: an option was not saved: " + WindowsProfilePath(kProfileFileName) + ": ";
  ASSERT_EQ(said.substr(0, start.size()), start) << said;
  const std::string cause = said.substr(start.size());
  EXPECT_EQ(cause.find("system error"), std::string::npos) << said;
  EXPECT_GT(std::count_if(cause.begin(), cause.end(), [](char c) { return std::isalpha(c); }), 3)
      << said;
  EXPECT_EQ(cause.back(), '\n');
  EXPECT_EQ(std::count(cause.begin(), cause.end(), '\n'), 1) << said;
}

}  // namespace
}  // namespace scornsmith
