// What a replacement makes of each kind of target, and that nothing is left behind by a
// replacement given up, failed or killed.
#include "system/file_replace.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <future>
#include <set>
#include <string>
#include <thread>

#include "support/temp_dir.h"
#include "system/standard_streams.h"

namespace scornsmith {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::TempDir;

std::set<std::string> Entries(const TempDir& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir.Path())) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

int Replace(const std::string& path, const std::string& text) {
  FileReplacement replacement;
  if (const int error = replacement.Begin(path)) return error;
  if (const int error = replacement.Write(text.data(), text.size())) return error;
  return replacement.Commit();
}

ino_t Inode(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

TEST(FileReplaceTest, EachKindOfTarget) {
  struct Case {
    const char* what;
    void (*make)(const TempDir& dir);  // makes "out" (and what it needs)
    int error;                         // what the replacement gives
    const char* readBack;              // the file "out" names afterwards; null: not read
    std::set<std::string> entries;     // the directory afterwards
  };
  const Case cases[] = {
      {"no file yet", [](const TempDir&) {}, 0, "new", {"out"}},
      {"a regular file", [](const TempDir& d) { d.WriteFile("out", "old"); }, 0, "new", {"out"}},
      {"a link to a file",
       [](const TempDir& d) {
         d.WriteFile("real", "old");
         fs::create_symlink("real", d / "out");
       },
       0,
       "new",
       {"out", "real"}},
      {"a link to a link to a file in another directory",
       [](const TempDir& d) {
         fs::create_directory(d / "sub");
         d.WriteFile("sub/real", "old");
         fs::create_symlink("real", d / "sub/link");
         fs::create_symlink("sub/link", d / "out");
       },
       0,
       "new",
       {"out", "sub"}},
      {"a link to nothing yet",
       [](const TempDir& d) { fs::create_symlink("made", d / "out"); },
       0,
       "new",
       {"out", "made"}},
      {"a directory",
       [](const TempDir& d) { fs::create_directory(d / "out"); },
       EISDIR,
       nullptr,
       {"out"}},
      {"a link to a directory",
       [](const TempDir& d) {
         fs::create_directory(d / "real");
         fs::create_symlink("real", d / "out");
       },
       EISDIR,
       nullptr,
       {"out", "real"}},
      {"a link loop",
       [](const TempDir& d) { fs::create_symlink("out", d / "out"); },
       ELOOP,
       nullptr,
       {"out"}},
      {"a name as long as a name may be",
       [](const TempDir& d) { fs::create_symlink(std::string(255, 'n'), d / "out"); },
       0,
       "new",
       {"out", std::string(255, 'n')}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    c.make(dir);
    const bool wasLink = fs::is_symlink(dir / "out");
    EXPECT_EQ(Replace(dir / "out", "new"), c.error);
    if (c.readBack != nullptr) {
      EXPECT_EQ(ReadFile(dir / "out"), c.readBack);
    }
    EXPECT_EQ(fs::is_symlink(dir / "out"), wasLink);
    EXPECT_EQ(Entries(dir), c.entries);
  }
}

// A link is followed only where no other user could have planted it or could swap it, as the
// system does in sticky directories: its directory is writable by its owner alone, or sticky with
// the link this user's or the directory owner's.
TEST(FileReplaceTest, LinksAnotherUserCouldPlantAreNotFollowed) {
  constexpr uid_t kOtherUser = 65534;
  struct Case {
    const char* what;
    mode_t directoryMode;
    bool othersLink;  // the link belongs to another user (needs root to make)
    bool followed;
  };
  const Case cases[] = {
      {"a private directory", 0700, false, true},
      {"a directory anyone may write", 0777, false, false},
      {"a directory the group may write", 0770, false, false},
      {"a sticky directory anyone may write", 01777, false, true},
      {"another user's link in a private directory", 0700, true, false},
      {"another user's link in a sticky directory", 01777, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.othersLink && ::geteuid() != 0) {
      std::printf("(not tried here) %s: only root can give a link to another user\n", c.what);
      continue;
    }
    TempDir dir;
    const std::string notes = dir.WriteFile("notes.txt", "mine\n");
    fs::create_directory(dir / "open");
    const std::string link = dir / "open/out";
    fs::create_symlink(notes, link);
    if (c.othersLink) {
      ASSERT_EQ(::lchown(link.c_str(), kOtherUser, kOtherUser), 0);
    }
    ASSERT_EQ(::chmod((dir / "open").c_str(), c.directoryMode), 0);

    std::string target;
    std::string notFollowed;
    EXPECT_EQ(FindReplacementTarget(link, target, &notFollowed), c.followed ? 0 : EPERM);
    EXPECT_EQ(notFollowed, c.followed ? "" : link);
    EXPECT_EQ(Replace(link, "new\n"), c.followed ? 0 : EPERM);
    EXPECT_EQ(ReadFile(notes), c.followed ? "new\n" : "mine\n");
    EXPECT_TRUE(fs::is_symlink(link));
  }
}

// Closed standard descriptors are taken by /dev/null at start-up, so the next file opened gets a
// descriptor of its own, and each closed one is remembered.
TEST(StandardStreamsTest, ClosedOnesAreTakenByDevNull) {
  TempDir dir;
  const std::string file = dir.WriteFile("data", "x");
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(0);
    ::close(2);
    PrepareStandardStreams();
    struct stat null {
    }, in{}, err{};
    ::stat("/dev/null", &null);
    const bool taken = ::fstat(0, &in) == 0 && ::fstat(2, &err) == 0 &&
                       in.st_rdev == null.st_rdev && err.st_rdev == null.st_rdev &&
                       ::fcntl(0, F_GETFL) >= 0 && (::fcntl(0, F_GETFL) & O_ACCMODE) == O_RDONLY &&
                       (::fcntl(2, F_GETFL) & O_ACCMODE) == O_WRONLY;
    const bool remembered =
        StandardStreamWasClosed(0) && !StandardStreamWasClosed(1) && StandardStreamWasClosed(2);
    const int opened = ::open(file.c_str(), O_RDONLY);
    ::_exit((taken ? 0 : 1) | (remembered ? 0 : 2) | (opened > 2 ? 0 : 4));
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: not /dev/null, 2: not remembered, 4: a file took one";
}

TEST(FileReplaceTest, RegularFileIsReplacedWithItsPermissions) {
  TempDir dir;
  const std::string path = dir.WriteFile("out", "old");
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  const ino_t before = Inode(path);
  ASSERT_EQ(Replace(path, "new"), 0);
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_NE(st.st_ino, before) << "replaced, not written in place";

  const mode_t mask = ::umask(022);
  EXPECT_EQ(Replace(dir / "fresh", "x"), 0);
  ::umask(mask);
  ASSERT_EQ(::stat((dir / "fresh").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0644u);
}

TEST(FileReplaceTest, DeviceAndFifoAreWrittenStraight) {
  TempDir dir;
  EXPECT_EQ(Replace("/dev/null", "into nothing"), 0);
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  struct stat st {};
  if (::stat("/dev/full", &st) == 0) {
    EXPECT_EQ(Replace("/dev/full", "x"), ENOSPC);
  }

  const std::string fifo = dir / "pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  auto reader = std::async(std::launch::async, [&] { return ReadFile(fifo); });
  EXPECT_EQ(Replace(fifo, "through the pipe"), 0);
  EXPECT_EQ(reader.get(), "through the pipe");
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_EQ(Entries(dir), std::set<std::string>{"pipe"});

  // An open file named through /proc, as /dev/stdout names standard output: a pipe is written
  // into, a file (opened by a shell's ">>") added to, not replaced.
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  EXPECT_EQ(Replace("/dev/fd/" + std::to_string(ends[1]), "piped"), 0);
  ::close(ends[1]);
  char got[8] = {};
  EXPECT_EQ(::read(ends[0], got, sizeof got), 5);
  EXPECT_STREQ(got, "piped");
  ::close(ends[0]);
  const std::string log = dir.WriteFile("log", "before ");
  const int appending = ::open(log.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  ASSERT_GE(appending, 0);
  const ino_t inode = Inode(log);
  EXPECT_EQ(Replace("/proc/self/fd/" + std::to_string(appending), "after"), 0);
  ::close(appending);
  EXPECT_EQ(ReadFile(log), "before after");
  EXPECT_EQ(Inode(log), inode);
}

TEST(FileReplaceTest, GivingUpLeavesTheOldFile) {
  TempDir dir;
  const std::string path = dir.WriteFile("out", "old");
  {
    FileReplacement replacement;
    ASSERT_EQ(replacement.Begin(path), 0);
    ASSERT_EQ(replacement.Write("new", 3), 0);
  }
  EXPECT_EQ(ReadFile(path), "old");
  EXPECT_EQ(Entries(dir), std::set<std::string>{"out"});
}

// Temporaries whose writer has gone are removed by the next writer in the directory; one still
// held by its writer, and names that are not ours, stay.
TEST(FileReplaceTest, AbandonedTemporariesAreRemovedHeldOnesKept) {
  TempDir dir;
  dir.WriteFile(".scornsmith-dead0000.tmp", "half");
  const std::string held = dir.WriteFile(".scornsmith-live0000.tmp", "being written");
  const int fd = ::open(held.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_EX), 0);
  dir.WriteFile(".scornsmith-short.tmp", "not ours");
  dir.WriteFile("out.tmp-abcd1234", "not ours");
  EXPECT_EQ(Replace(dir / "out", "new"), 0);
  ::close(fd);
  EXPECT_EQ(Entries(dir),
            (std::set<std::string>{".scornsmith-live0000.tmp", ".scornsmith-short.tmp",
                                   "out.tmp-abcd1234", "out"}));
}

// A writer killed at any moment leaves the old file or the new one, whole, and at most a
// temporary that the next writer removes.
TEST(FileReplaceTest, KilledWriterLeavesAWholeFileAndNothingElse) {
  TempDir dir;
  const std::string path = dir / "out";
  constexpr std::size_t kSize = 1 << 20;
  ASSERT_EQ(Replace(path, std::string(kSize, 'a')), 0);
  int roundsWithTemporary = 0;
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      for (char fill = 'b';; fill = fill == 'z' ? 'b' : static_cast<char>(fill + 1)) {
        Replace(path, std::string(kSize, fill));
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(3000 + 1499 * round));
    ::kill(writer, SIGKILL);
    ::waitpid(writer, nullptr, 0);
    roundsWithTemporary += Entries(dir).size() > 1;
    const std::string now = ReadFile(path);
    ASSERT_EQ(now.size(), kSize);
    ASSERT_EQ(now.find_first_not_of(now[0]), std::string::npos) << "a mixed file";
    ASSERT_EQ(Replace(path, std::string(kSize, 'a')), 0);
    EXPECT_EQ(Entries(dir), std::set<std::string>{"out"});
  }
  std::printf("a temporary was left by the killed writer in %d of 20 rounds\n",
              roundsWithTemporary);
}

}  // namespace
}  // namespace scornsmith
