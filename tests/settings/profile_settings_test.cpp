// The integer store: atol parsing, radix text, the program's keys and defaults, where the
// program's file lives and the move from where earlier versions kept it.
#include "settings/profile_settings.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "settings/profile_fixture.h"
#include "settings/profile_functions.h"
#include "settings/profile_keys.h"
#include "system/file_replace.h"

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

// Copies of the program started together while the profile is still at its old place: one
// moves it, and every other one, whichever step it had reached, finds it at the new place. Each
// reads the options, and none says anything on standard error.
TEST(ProfileSettingsTest, CopiesStartedTogetherAllReadTheMovedOptions) {
  constexpr int kCopies = 40;
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    testing::ScratchDirectory dir;
    ScopedEnvironment configHome("XDG_CONFIG_HOME", dir.Path().c_str());
    dir.WriteFile("Scornsmith.ini", "[settings]\nnum=7\nlevel=1\n");
    if (round == 1) dir.WriteFile("Scornsmith.ini.lock", "");
    int start[2];
    int said[2];
    ASSERT_EQ(::pipe(start), 0);
    ASSERT_EQ(::pipe(said), 0);
    pid_t copies[kCopies];
    for (pid_t& copy : copies) {
      copy = ::fork();
      if (copy == 0) {
        ::close(start[1]);
        ::dup2(said[1], STDERR_FILENO);
        char byte;
        while (::read(start[0], &byte, 1) < 0 && errno == EINTR) {
        }
        const ProfileSettings settings(kProfileFileName);
        const bool read = settings.ReadInt(kSettingsSection, "num", 1) == 7 &&
                          settings.ReadInt(kSettingsSection, "level", 0) == 1;
        ::_exit(read ? 0 : 1);
      }
      ASSERT_GT(copy, 0);
    }
    ::close(said[1]);
    ::close(start[0]);
    ::close(start[1]);  // all copies go at once
    int optionsLost = 0;
    for (const pid_t copy : copies) {
      int status = 0;
      ::waitpid(copy, &status, 0);
      if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++optionsLost;
    }
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = ::read(said[0], buffer, sizeof buffer)) > 0;) {
      text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(said[0]);
    EXPECT_EQ(optionsLost, 0) << "copies that did not read the options";
    EXPECT_EQ(text, "");
    EXPECT_EQ(dir.ReadFile("scornsmith/Scornsmith.ini"), "[settings]\nnum=7\nlevel=1\n");
    EXPECT_EQ(dir.Entries(), (std::set<std::string>{"scornsmith"}));
  }
}

// An earlier profile that is a symbolic link moves as a link, naming the same file from its new
// place, and nothing is made beside the file it names.
TEST(ProfileSettingsTest, MovesAFormerLinkAsALink) {
  for (bool relative : {true, false}) {
    SCOPED_TRACE(relative ? "relative link" : "absolute link");
    testing::ScratchDirectory dir;
    ScopedEnvironment configHome("XDG_CONFIG_HOME", dir.Path().c_str());
    std::filesystem::create_directory(dir.Path() / "dotfiles");
    dir.WriteFile("dotfiles/profile.ini", "[settings]\nnum=7\n");
    std::filesystem::create_symlink(
        relative ? "dotfiles/profile.ini" : dir.Path("dotfiles/profile.ini"),
        dir.Path() / "Scornsmith.ini");

    ProfileSettings settings(kProfileFileName);
    EXPECT_EQ(settings.ReadInt(kSettingsSection, "num", 1), 7);
    EXPECT_TRUE(std::filesystem::is_symlink(dir.Path() / "scornsmith/Scornsmith.ini"));
    EXPECT_EQ(std::filesystem::canonical(dir.Path() / "scornsmith/Scornsmith.ini"),
              std::filesystem::canonical(dir.Path() / "dotfiles/profile.ini"));
    EXPECT_EQ(dir.Entries(), (std::set<std::string>{"dotfiles", "scornsmith"}));
    EXPECT_EQ(testing::ScratchDirectory::EntriesOf(dir.Path() / "dotfiles"),
              (std::set<std::string>{"profile.ini"}));
    EXPECT_EQ(dir.ReadFile("dotfiles/profile.ini"), "[settings]\nnum=7\n");
  }
}

// When the earlier file cannot be moved, its options are still the ones in force: it is read
// (and written) where it lies, and standard error says once why it stayed.
TEST(ProfileSettingsTest, FormerFileThatCannotBeMovedIsUsedWhereItLies) {
  struct Case {
    const char* what;
    // Stops the move; returns an empty text, or why the case cannot be made here.
    std::string (*prevent)(const testing::ScratchDirectory& dir, int& lock);
    const char* reason;  // in the line on standard error
    bool writable;       // whether the file where it lies may still be written
  };
  const Case cases[] = {
      {"a dangling link as the program's directory",
       [](const testing::ScratchDirectory& dir, int&) {
         std::filesystem::create_symlink("gone", dir.Path() / "scornsmith");
         return std::string();
       },
       "No such file or directory", true},
      {"a lock held past the wait",
       [](const testing::ScratchDirectory& dir, int& lock) {
         dir.WriteFile("Scornsmith.ini.lock", "");
         lock = ::open(dir.Path("Scornsmith.ini.lock").c_str(), O_RDWR | O_CLOEXEC);
         return std::string(::flock(lock, LOCK_EX) == 0 ? "" : "no lock");
       },
       "another program holds its lock", false},
      {"a configuration directory that may not be written",
       [](const testing::ScratchDirectory& dir, int&) {
         if (::geteuid() == 0) return std::string("root may write any directory");
         ::chmod(dir.Path().c_str(), 0555);
         return std::string();
       },
       "Permission denied", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::ScratchDirectory dir;
    ScopedEnvironment configHome("XDG_CONFIG_HOME", dir.Path().c_str());
    dir.WriteFile("Scornsmith.ini", "[settings]\nnum=7\nlevel=1\n");
    int lock = -1;
    if (const std::string skip = c.prevent(dir, lock); !skip.empty()) {
      std::printf("(not tried here) %s: %s\n", c.what, skip.c_str());
      continue;
    }
    const std::set<std::string> before = dir.Entries();
    ProfileSettings settings(kProfileFileName);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(settings.ReadInt(kSettingsSection, "num", 1), 7);
    EXPECT_EQ(settings.ReadInt(kSettingsSection, "level", 0), 1);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.find("Scornsmith: " + dir.Path("Scornsmith.ini") + " was not moved"), 0u)
        << said;
    EXPECT_NE(said.find(c.reason), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_EQ(dir.Entries(), before);
    if (c.writable) {
      // Changes go to the same file, so none of the old options is lost.
      EXPECT_TRUE(settings.WriteInt(kSettingsSection, "caps", 0, 10));
      EXPECT_EQ(dir.ReadFile("Scornsmith.ini"), "[settings]\nnum=7\nlevel=1\ncaps=0\n");
    }
    if (lock >= 0) ::close(lock);
    ::chmod(dir.Path().c_str(), 0700);
  }
}

// An earlier "file" that is no profile, or cannot be read, is left alone and nothing is made
// for it; a move killed at any moment leaves the options whole in one place, and no lock file.
TEST(ProfileSettingsTest, ReadingMakesNothingForAFormerFileItCannotMove) {
  for (bool fifo : {true, false}) {
    SCOPED_TRACE(fifo ? "a pipe" : "an unreadable file");
    if (!fifo && ::geteuid() == 0) {
      std::printf("(not tried here) an unreadable file: root reads any file\n");
      continue;
    }
    testing::ScratchDirectory dir;
    ScopedEnvironment configHome("XDG_CONFIG_HOME", dir.Path().c_str());
    if (fifo) {
      ASSERT_EQ(::mkfifo(dir.Path("Scornsmith.ini").c_str(), 0600), 0);
    } else {
      dir.WriteFile("Scornsmith.ini", "[settings]\nnum=7\n");
      ASSERT_EQ(::chmod(dir.Path("Scornsmith.ini").c_str(), 0), 0);
    }
    ProfileSettings settings(kProfileFileName);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(settings.ReadInt(kSettingsSection, "num", 1), 1);
    EXPECT_EQ(settings.ReadInt(kSettingsSection, "num", 1), 1);
    // A pipe is no profile and goes unsaid; a file that is one but cannot be read is told once.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              fifo ? ""
                   : "Scornsmith: unable to access " + dir.Path("Scornsmith.ini") +
                         ": Permission denied; the options were not read\n");
    EXPECT_EQ(dir.Entries(), (std::set<std::string>{"Scornsmith.ini"}));
  }

  constexpr int kRuns = 40;
  const std::string contents = "; mine\n[settings]\nnum=7\n" + std::string(200000, '#') + "\n";
  for (int run = 0; run < kRuns; ++run) {
    SCOPED_TRACE(run);
    testing::ScratchDirectory dir;
    ScopedEnvironment configHome("XDG_CONFIG_HOME", dir.Path().c_str());
    dir.WriteFile("Scornsmith.ini", contents);
    if (run % 2 == 0) dir.WriteFile("Scornsmith.ini.lock", "");
    const pid_t child = ::fork();
    if (child == 0) {
      for (;;) ProfileSettings(kProfileFileName).ReadInt(kSettingsSection, "num", 1);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(50 * run));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    const std::optional<std::string> former = dir.ReadFile("Scornsmith.ini");
    const std::optional<std::string> moved = dir.ReadFile("scornsmith/Scornsmith.ini");
    EXPECT_NE(former.has_value(), moved.has_value());
    EXPECT_EQ(former.value_or(moved.value_or("")), contents);
    if (moved) {
      EXPECT_FALSE(dir.ReadFile("Scornsmith.ini.lock")) << "a lock file left behind";
    }
  }
}

// A link in a directory that others may write may have been planted there: the store neither
// reads nor writes the file it names, and says so once.
TEST(ProfileSettingsTest, LinkInADirectoryOthersMayWriteIsNotFollowed) {
  testing::ScratchDirectory dir;
  ScopedEnvironment configHome("XDG_CONFIG_HOME", dir.Path().c_str());
  dir.WriteFile("notes.txt", "[settings]\nnum=7\n");
  std::filesystem::create_directory(dir.Path() / "scornsmith");
  std::filesystem::create_symlink(dir.Path("notes.txt"), dir.Path() / "scornsmith/Scornsmith.ini");
  ASSERT_EQ(::chmod(dir.Path("scornsmith").c_str(), 0777), 0);

  ProfileSettings settings(kProfileFileName);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(settings.ReadInt(kSettingsSection, "num", 1), 1);
  EXPECT_EQ(settings.ReadInt(kSettingsSection, "num", 1), 1);
  EXPECT_FALSE(settings.WriteInt(kSettingsSection, "caps", 0, 10));
  const std::string link = dir.Path("scornsmith/Scornsmith.ini");
  const std::string kNotFollowed = kLinkNotFollowed;
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "Scornsmith: unable to access " + link + ": " + kNotFollowed +
                "; the options were not read\nScornsmith: an option was not saved: " + link + ": " +
                link + ": " + kNotFollowed + "\n");
  EXPECT_EQ(dir.ReadFile("notes.txt"), "[settings]\nnum=7\n");
  EXPECT_EQ(testing::ScratchDirectory::EntriesOf(dir.Path() / "scornsmith"),
            (std::set<std::string>{"Scornsmith.ini"}));
}

// An option changed in a long profile (other programs may append to it) reads only as far as
// its section and copies the rest as it is, so the store holds the file's beginning alone.
TEST(ProfileSettingsTest, ChangeInALongProfileHoldsOnlyItsBeginning) {
  testing::ScratchDirectory dir;
  const std::string head = "[settings]\r\nnum=3\r\ncaps=1\r\n[other]\r\n";
  std::string block;
  for (int i = 0; block.size() < (1u << 20); ++i) block += "line" + std::to_string(i) + "=x\r\n";
  std::string tail;
  for (int i = 0; i < 64; ++i) tail += block;
  dir.WriteFile("long.ini", head + tail);
  const std::string file = dir.Path("long.ini");

  // In a child process, whose peak memory is its own.
  int report[2];
  ASSERT_EQ(::pipe(report), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    ProfileSettings settings(file);
    rusage before{};
    ::getrusage(RUSAGE_SELF, &before);
    const bool ok = settings.ReadInt(kSettingsSection, "num", 1) == 3 &&
                    settings.WriteInt(kSettingsSection, "caps", 0, 10) &&
                    settings.WriteInt(kSettingsSection, "num", 3, 10) &&
                    settings.ReadInt(kSettingsSection, "caps", 1) == 0;
    rusage after{};
    ::getrusage(RUSAGE_SELF, &after);
    const long grown = ok ? after.ru_maxrss - before.ru_maxrss : -1;
    [[maybe_unused]] const ssize_t sent = ::write(report[1], &grown, sizeof grown);
    ::_exit(0);
  }
  ::close(report[1]);
  long grownKiB = -1;
  ASSERT_EQ(::read(report[0], &grownKiB, sizeof grownKiB), static_cast<ssize_t>(sizeof grownKiB));
  ::close(report[0]);
  ::waitpid(child, nullptr, 0);
  ASSERT_GE(grownKiB, 0) << "a read or write failed";
  // Holding the file once would take all of it; a sanitizer's bookkeeping takes some megabytes.
  const long fileKiB = static_cast<long>((head.size() + tail.size()) / 1024);
  EXPECT_LT(grownKiB, fileKiB / 2) << "the store held " << grownKiB << " KiB more at its peak";
  EXPECT_EQ(dir.ReadFile("long.ini"), "[settings]\r\nnum=3\r\ncaps=0\r\n[other]\r\n" + tail);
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

  for (const ProfileKey& key : {kNumKey, kCapsKey, kOnTopKey, kLevelKey, kTooltipsKey}) {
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
