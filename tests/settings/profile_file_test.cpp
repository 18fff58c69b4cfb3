// What the file system sees of a write: atomic replacement under a lock, refusals that leave
// the file alone, and two programs writing at once.
#include "system/profile_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "settings/profile_fixture.h"
#include "settings/profile_functions.h"
#include "settings/profile_settings.h"

namespace scornsmith {
namespace {

constexpr char kFile[] = "test.ini";

std::vector<std::string> Keys(const std::string& file, const char* section = "settings") {
  std::vector<char> buffer(1 << 16);
  std::uint32_t count = GetPrivateProfileStringA(
      section, nullptr, "", buffer.data(), static_cast<std::uint32_t>(buffer.size()), file.c_str());
  std::vector<std::string> keys;
  for (std::size_t pos = 0; pos < count; pos += keys.back().size() + 1) {
    keys.emplace_back(buffer.data() + pos);
  }
  return keys;
}

// Names in the directory other than the file and its lock file.
std::vector<std::string> Leftovers(const testing::ScratchDirectory& dir) {
  std::vector<std::string> names;
  for (const std::string& name : dir.Entries()) {
    if (name != kFile && name != std::string(kFile) + ".lock") names.push_back(name);
  }
  return names;
}

int ExitCodeOf(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

int ExitCode(pid_t pid) {
  int status = 0;
  return ::waitpid(pid, &status, 0) == pid ? ExitCodeOf(status) : -1;
}

// Forks a process that waits for the start pipe to close, then writes count keys named
// prefix0, prefix1, ... and exits with the number of writes that failed.
pid_t StartWriter(const std::string& file, const std::string& prefix, int count,
                  const int (&startPipe)[2]) {
  pid_t pid = ::fork();
  if (pid != 0) return pid;
  ::close(startPipe[1]);
  char byte;
  while (::read(startPipe[0], &byte, 1) < 0 && errno == EINTR) {
  }
  int failures = 0;
  for (int i = 0; i < count; ++i) {
    std::string key = prefix + std::to_string(i);
    if (!WritePrivateProfileStringA("settings", key.c_str(), std::to_string(i).c_str(),
                                    file.c_str())) {
      ++failures;
    }
  }
  ::_exit(failures);
}

TEST(ProfileFileTest, TwoProcessesWritingAtOnceKeepEveryKey) {
  constexpr int kPerWriter = 200;
  testing::ScratchDirectory dir;
  const std::string file = dir.Path(kFile);
  ASSERT_TRUE(WritePrivateProfileStringA("settings", "first", "0", file.c_str()));
  int start[2];
  ASSERT_EQ(::pipe(start), 0);
  pid_t a = StartWriter(file, "a", kPerWriter, start);
  pid_t b = StartWriter(file, "b", kPerWriter, start);
  ASSERT_GT(a, 0);
  ASSERT_GT(b, 0);
  ::close(start[0]);
  ::close(start[1]);

  // Meanwhile every read must see a whole file: keys are only ever added, so a read that finds
  // fewer than the one before saw a torn or truncated file.
  std::size_t seen = 0;
  int reads = 0;
  bool shrank = false;
  int statusA = -1, statusB = -1;
  bool doneA = false, doneB = false;
  while (!doneA || !doneB) {
    std::size_t now = Keys(file).size();
    shrank = shrank || now < seen;
    seen = std::max(seen, now);
    ++reads;
    doneA = doneA || ::waitpid(a, &statusA, WNOHANG) == a;
    doneB = doneB || ::waitpid(b, &statusB, WNOHANG) == b;
  }
  EXPECT_FALSE(shrank) << "a read saw fewer keys than an earlier one";
  EXPECT_EQ(ExitCodeOf(statusA), 0);
  EXPECT_EQ(ExitCodeOf(statusB), 0);
  std::printf("%d reads during the writes\n", reads);

  std::vector<std::string> keys = Keys(file);
  EXPECT_EQ(keys.size(), 2u * kPerWriter + 1);
  for (const char* prefix : {"a", "b"}) {
    for (int i = 0; i < kPerWriter; ++i) {
      std::string key = prefix + std::to_string(i);
      char value[16];
      GetPrivateProfileStringA("settings", key.c_str(), "missing", value, sizeof value,
                               file.c_str());
      ASSERT_EQ(std::string(value), std::to_string(i)) << key;
    }
  }
  EXPECT_TRUE(Leftovers(dir).empty());
}

TEST(ProfileFileTest, KilledWriterLeavesAWholeFileAndTheNextWriterCleansUp) {
  testing::ScratchDirectory dir;
  const std::string file = dir.Path(kFile);
  int roundsWithTemporary = 0;
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    pid_t writer = StartWriter(file, "r" + std::to_string(round) + "k", 1 << 20, start);
    ASSERT_GT(writer, 0);
    ::close(start[0]);
    ::close(start[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(2000 + 997 * round));
    ::kill(writer, SIGKILL);
    ::waitpid(writer, nullptr, 0);
    roundsWithTemporary += !Leftovers(dir).empty();

    // Each write adds the next key, so a whole file holds keys 0 to n-1 of every round so far.
    std::vector<std::string> keys = Keys(file);
    std::size_t next = 0;
    for (const std::string& key : keys) {
      if (key.starts_with("r" + std::to_string(round) + "k")) {
        ASSERT_EQ(key, "r" + std::to_string(round) + "k" + std::to_string(next)) << "a hole";
        ++next;
      }
    }
    ASSERT_TRUE(WritePrivateProfileStringA("settings", "after", std::to_string(round).c_str(),
                                           file.c_str()));
    EXPECT_TRUE(Leftovers(dir).empty());
  }
  std::printf("killed mid-write with a temporary file left in %d of 20 rounds\n",
              roundsWithTemporary);
}

// Another program holds the lock and does not let go (stopped with Ctrl+Z mid-write, say): the
// write gives up after a bounded wait, refused, with the file as it was.
TEST(ProfileFileTest, HeldLockRefusesTheWriteWithinABound) {
  testing::ScratchDirectory dir;
  const std::string file = dir.Path(kFile);
  const std::string before = "[settings]\ncaps=1\n";
  dir.WriteFile(kFile, before);
  int locked[2];
  ASSERT_EQ(::pipe(locked), 0);
  const pid_t holder = ::fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    const int fd = ::open((file + ".lock").c_str(), O_RDWR | O_CREAT, 0666);
    if (fd >= 0 && ::flock(fd, LOCK_EX) == 0) (void)!::write(locked[1], "x", 1);
    ::pause();
    ::_exit(0);
  }
  char byte = 0;
  ASSERT_EQ(::read(locked[0], &byte, 1), 1);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(WritePrivateProfileStringA("settings", "caps", "0", file.c_str()));
  const auto waited = std::chrono::steady_clock::now() - start;
  ::kill(holder, SIGKILL);
  ::waitpid(holder, nullptr, 0);
  EXPECT_GE(waited, kProfileLockWait);
  EXPECT_LT(waited, kProfileLockWait + std::chrono::seconds(1));
  EXPECT_EQ(dir.ReadFile(kFile), before);
  EXPECT_EQ(LastProfileWriteFailure(),
            file + ": another program holds its lock (" + file + ".lock)");
  // Once the holder is gone, writes go through again: at once, or as soon as the write that gave
  // up has had its turn at the lock (it is still queued for a moment after the kill, and a write
  // meanwhile is refused without waiting).
  const auto freed = std::chrono::steady_clock::now();
  bool written = false;
  while (!written && std::chrono::steady_clock::now() - freed < kProfileLockWait) {
    written = WritePrivateProfileStringA("settings", "caps", "0", file.c_str());
    if (!written) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(written);
  ::close(locked[0]);
  ::close(locked[1]);
}

// The file system refuses: the write reports false, the file keeps its bytes and still reads.
TEST(ProfileFileTest, ReadOnlyFileOrDirectoryRefusesTheWrite) {
  const bool root = ::geteuid() == 0;
  if (root) {
    testing::ScratchDirectory probe;
    probe.WriteFile("probe", "");
    if (!testing::ScratchDirectory::SetImmutable(probe.Path("probe"), true)) {
      GTEST_SKIP() << "running as root, where permission bits do not stop a write, and this file "
                      "system or process may not set the immutable attribute that would";
    }
  }
  struct Case {
    const char* what;
    bool directory;       // make the directory read-only, not the file
    bool lockFileExists;  // a write already made the lock file
  };
  const Case cases[] = {
      {"read-only file", false, false},
      {"read-only directory", true, false},
      {"read-only directory with a lock file", true, true},
  };
  const std::string before = "[settings]\ntab=1\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::ScratchDirectory dir;
    dir.WriteFile(kFile, before);
    if (c.lockFileExists) dir.WriteFile(std::string(kFile) + ".lock", "");
    std::filesystem::path target = c.directory ? dir.Path() : dir.Path() / kFile;
    if (root) {
      ASSERT_TRUE(testing::ScratchDirectory::SetImmutable(target, true));
    } else {
      ASSERT_EQ(::chmod(target.c_str(), c.directory ? 0555 : 0444), 0);
    }
    ProfileSettings settings(dir.Path(kFile));
    EXPECT_FALSE(settings.WriteInt("settings", "tab", 2, 10));
    if (!c.directory) {
      // The stored value again needs no write, but a file we may not write still refuses.
      EXPECT_FALSE(settings.WriteInt("settings", "tab", 1, 10));
    }
    EXPECT_EQ(settings.ReadInt("settings", "tab", 0), 1);
    EXPECT_EQ(dir.ReadFile(kFile), before);
    testing::ScratchDirectory::SetImmutable(target, false);
    EXPECT_TRUE(Leftovers(dir).empty());
  }
}

// A full disk fails the temporary file's write. A file-size limit fails it the same way (EFBIG
// instead of ENOSPC) without needing a small file system.
TEST(ProfileFileTest, FailedWriteLeavesTheOldFile) {
  testing::ScratchDirectory dir;
  const std::string file = dir.Path(kFile);
  const std::string before = "[settings]\nnum=5\n";
  dir.WriteFile(kFile, before);
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 64;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    bool small = WritePrivateProfileStringA("settings", "caps", "0", file.c_str());
    bool large =
        WritePrivateProfileStringA("settings", "big", std::string(100, 'x').c_str(), file.c_str());
    ::_exit((small ? 0 : 1) | (large ? 2 : 0));
  }
  EXPECT_EQ(ExitCode(child), 0) << "1: the write within the limit failed; 2: the one past it "
                                   "reported success";
  EXPECT_EQ(dir.ReadFile(kFile), before.substr(0, before.size()) + "caps=0\n");
  EXPECT_TRUE(Leftovers(dir).empty());
}

TEST(ProfileFileTest, WriteThroughASymbolicLinkKeepsTheLinkAndTheMode) {
  testing::ScratchDirectory dir;
  std::filesystem::create_directory(dir.Path() / "real");
  dir.WriteFile("real/target.ini", "[s]\nk=1\n");
  ASSERT_EQ(::chmod(dir.Path("real/target.ini").c_str(), 0640), 0);
  std::filesystem::create_symlink("real/target.ini", dir.Path() / kFile);

  ASSERT_TRUE(WritePrivateProfileStringA("s", "k", "2", dir.Path(kFile).c_str()));
  EXPECT_TRUE(std::filesystem::is_symlink(dir.Path() / kFile));
  EXPECT_EQ(dir.ReadFile("real/target.ini"), "[s]\nk=2\n");
  struct stat st;
  ASSERT_EQ(::stat(dir.Path("real/target.ini").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(ProfileFileTest, NewFileGetsTheUsualPermissions) {
  testing::ScratchDirectory dir;
  mode_t mask = ::umask(022);
  ASSERT_TRUE(WritePrivateProfileStringA("s", "k", "v", dir.Path(kFile).c_str()));
  ::umask(mask);
  struct stat st;
  ASSERT_EQ(::stat(dir.Path(kFile).c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0644u);
}

// A pipe, a directory or a file this user may not read where the file should be: no hang, the
// default, the file and the cause for the reader to tell, a refused write, the thing left as it
// was.
TEST(ProfileFileTest, SomethingOtherThanAReadableFileReadsAsDefaultAndRefusesWrites) {
  struct Case {
    const char* what;
    int (*make)(const char* file);
    mode_t type;
    const char* cause;
  };
  const Case cases[] = {
      {"pipe", [](const char* file) { return ::mkfifo(file, 0644); }, S_IFIFO,
       "not a regular file"},
      {"directory", [](const char* file) { return ::mkdir(file, 0755); }, S_IFDIR,
       "Is a directory"},
      {"unreadable file",
       [](const char* file) {
         const int fd = ::open(file, O_WRONLY | O_CREAT | O_EXCL, 0);
         return fd < 0 ? -1 : ::close(fd);
       },
       S_IFREG, "Permission denied"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.type == S_IFREG && ::geteuid() == 0) {
      std::printf("(not tried here) %s: root reads any file\n", c.what);
      continue;
    }
    testing::ScratchDirectory dir;
    const std::string file = dir.Path(kFile);
    ASSERT_EQ(c.make(file.c_str()), 0);
    char buffer[16];
    EXPECT_EQ(GetPrivateProfileStringA("s", "k", "dflt", buffer, sizeof buffer, file.c_str()), 4u);
    EXPECT_STREQ(buffer, "dflt");
    EXPECT_EQ(LastProfileReadFailure(), file + ": " + c.cause);
    EXPECT_FALSE(WritePrivateProfileStringA("s", "k", "v", file.c_str()));
    struct stat st;
    ASSERT_EQ(::lstat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & S_IFMT, c.type);
    if (c.type == S_IFREG) {
      EXPECT_EQ(st.st_size, 0);
    }
  }
  // A missing file is no failure to tell.
  testing::ScratchDirectory dir;
  char buffer[16];
  GetPrivateProfileStringA("s", "k", "dflt", buffer, sizeof buffer, dir.Path(kFile).c_str());
  EXPECT_EQ(LastProfileReadFailure(), "");
}

}  // namespace
}  // namespace scornsmith
