// The command line given what a careless or hostile user gives it: words no data file can hold,
// endless inputs, outputs that are devices, FIFOs, links, directories or its own inputs, control
// characters, broken strings, and a standard output that cannot be written.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include "cli/cli_runner.h"
#include "data/insult_data.h"
#include "data/scramble.h"
#include "scornsmith/build_config.h"
#include "support/temp_dir.h"

namespace scornsmith {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::RunProgram;
using testing::TempDir;

// A character device made by the test (as root), or the system's own of the same kind.
std::string DeviceNode(const TempDir& dir, const char* name, unsigned minor) {
  const std::string made = dir / name;
  if (::mknod(made.c_str(), S_IFCHR | 0666, ::makedev(1, minor)) == 0) return made;
  return std::string("/dev/") + name;
}

bool HasControlCharacter(const std::string& text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x20 && byte != '\n') || byte == 0x7F) return true;
  }
  return false;
}

class HostileInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.WriteFile("w.words", "[0]\nlumpish\n[1]\nclay-brained\n[2]\ncanker-blossom\n");
    ASSERT_EQ(testing::RunCli({"pack", "w.words", "-o", "w.dat"}, dir.Path()).status, 0);
    // Words that pack refuses but an old or hand-made data file may hold.
    InsultData store;
    store.SetList(0, {"red\x1B]0;owned\x07"});
    store.SetList(1, {"plain"});
    store.SetList(2, {"osc\x9D"});
    FileException error;
    ASSERT_TRUE(store.Save(dir / "controls.dat", &error));
    dir.WriteFile("nested.dat", std::string("\x03\x00\x01\x00\x00\x00\x00\x00\x00\x00\x01\x00\x00"
                                            "\x00\xFF\xFE\xFF\xFF\xFE\xFF\x01",
                                            21));
  }

  TempDir dir;
};

TEST_F(HostileInputTest, EachCaseEndsWithAClearMessageAndTheFilesAsTheyShouldBe) {
  const std::string null = DeviceNode(dir, "null", 3);
  const std::string full = DeviceNode(dir, "full", 7);
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  fs::create_directory(dir / "folder");
  fs::create_symlink("real.dat", dir / "link.dat");
  dir.WriteFile(".scornsmith-dead0000.tmp", "left by a writer killed mid-write");
  const std::string longName(250, 'n');
  char letter = 'a';
  while (std::strchr(build::kDataKey, letter) != nullptr) ++letter;
  dir.WriteFile("long.words", "[0]\n" + std::string(kMaxListStringLength, letter) + "\n");
  dir.WriteFile("control.words", "[0]\nfine\nred\x1B[0m\n");
  const std::string words = ReadFile(dir / "w.words");
  const std::string data = ReadFile(dir / "w.dat");
  const std::string unpacked = testing::RunCli({"unpack", "w.dat", "-o", "-"}, dir.Path()).out;
  const std::string noSpace = "scornsmith-cli: standard output: No space left on device";
  std::string socketBytes;  // what a case wrote into a socket

  enum class Out { capture, full, closedPipe, socket };
  struct Case {
    const char* name;
    std::vector<std::string> args;
    Out out;
    int status;
    std::string err;              // the first line of standard error
    std::function<void()> check;  // the files afterwards
  };
  const auto nothing = [] {};
  const auto noOutput = [&] { EXPECT_FALSE(fs::exists(dir / "x.dat")); };
  const Case cases[] = {
      // 4: what pack accepts, a data file can hold, or pack refuses it.
      {"a word too long to store",
       {"pack", "long.words", "-o", "x.dat"},
       Out::capture,
       1,
       "scornsmith-cli: long.words:2: the word takes 32767 bytes in a data file, more than the "
       "32,766 a data file can hold",
       noOutput},
      // 5: an endless line is refused at the limit, not read whole.
      {"an endless line",
       {"pack", "/dev/zero", "-o", "x.dat"},
       Out::capture,
       1,
       "scornsmith-cli: /dev/zero:1: the line is longer than 98300 bytes, more than any word can "
       "take",
       noOutput},
      // 6: devices and FIFOs are written straight, directories refused, links kept.
      {"a device node as output",
       {"unpack", "w.dat", "-o", null},
       Out::capture,
       0,
       "",
       [&] { EXPECT_TRUE(fs::is_character_file(null)); }},
      {"a full device as output",
       {"pack", "w.words", "-o", full},
       Out::capture,
       1,
       "scornsmith-cli: Disk full while accessing " + full + ".",
       [&] { EXPECT_TRUE(fs::is_character_file(full)); }},
      {"a directory as output",
       {"pack", "w.words", "-o", "folder"},
       Out::capture,
       1,
       "scornsmith-cli: Access to folder was denied.",
       [&] { EXPECT_TRUE(fs::is_empty(dir / "folder")); }},
      {"a link as output",
       {"pack", "w.words", "-o", "link.dat"},
       Out::capture,
       0,
       "",
       [&] {
         EXPECT_TRUE(fs::is_symlink(dir / "link.dat"));
         EXPECT_EQ(ReadFile(dir / "real.dat"), data);
       }},
      // 7: an output that is an input.
      {"pack onto its input",
       {"pack", "w.words", "-o", "w.words"},
       Out::capture,
       1,
       "scornsmith-cli: w.words and w.words are the same file",
       [&] { EXPECT_EQ(ReadFile(dir / "w.words"), words); }},
      {"unpack onto its input through a link",
       {"unpack", "real.dat", "-o", "link.dat"},
       Out::capture,
       1,
       "scornsmith-cli: real.dat and link.dat are the same file",
       [&] { EXPECT_EQ(ReadFile(dir / "real.dat"), data); }},
      // 8: a data file must be a regular file; a FIFO is not waited on.
      {"a FIFO as data file to describe",
       {"info", "fifo"},
       Out::capture,
       1,
       "scornsmith-cli: fifo: not a regular file, so not a data file",
       nothing},
      {"a FIFO as data file for insults",
       {"-d", "fifo"},
       Out::capture,
       1,
       "scornsmith-cli: fifo: not a regular file, so not a data file",
       nothing},
      // 9: a temporary left by a writer killed mid-write goes with the next write.
      {"a temporary left behind",
       {"pack", "w.words", "-o", "x.dat"},
       Out::capture,
       0,
       "",
       [&] { EXPECT_FALSE(fs::exists(dir / ".scornsmith-dead0000.tmp")); }},
      // 10: the temporary name does not grow with the output's.
      {"an output name of 250 characters",
       {"pack", "w.words", "-o", longName},
       Out::capture,
       0,
       "",
       [&] { EXPECT_EQ(ReadFile(dir / longName), data); }},
      // 11: control characters go into no data file and out to no terminal.
      {"a control character in a word",
       {"pack", "control.words", "-o", "x.dat"},
       Out::capture,
       1,
       "scornsmith-cli: control.words:3: a control character (U+001B), which a word may not hold",
       noOutput},
      {"control characters in a data file, unpacked",
       {"unpack", "controls.dat", "-o", "-"},
       Out::capture,
       1,
       "scornsmith-cli: controls.dat: key 0, word 1: holds a control character (U+001B), which a "
       "word may not hold",
       nothing},
      // 12: a nested wide-text marker is named as what it is.
      {"a wide string whose length is marked wide again",
       {"info", "nested.dat"},
       Out::capture,
       1,
       "scornsmith-cli: nested.dat holds a wide-text string whose length is marked as wide text "
       "again, which the data file format does not allow.",
       nothing},
      // 13: output that cannot be written is a failure.
      {"info to a full disk", {"info", "w.dat"}, Out::full, 1, noSpace, nothing},
      {"unpack to a full disk", {"unpack", "w.dat", "-o", "-"}, Out::full, 1, noSpace, nothing},
      {"help to a full disk", {"--help"}, Out::full, 1, noSpace, nothing},
      {"version to a full disk", {"--version"}, Out::full, 1, noSpace, nothing},
      {"pack's summary to a full disk",
       {"pack", "w.words", "-o", "x.dat"},
       Out::full,
       1,
       noSpace,
       nothing},
      {"unpack into a closed pipe",
       {"unpack", "w.dat", "-o", "-"},
       Out::closedPipe,
       1,
       "scornsmith-cli: standard output: Broken pipe",
       nothing},
      {"pack into a closed pipe",
       {"pack", "w.words", "-o", "-"},
       Out::closedPipe,
       1,
       "scornsmith-cli: standard output: Broken pipe",
       nothing},
      // 14: a standard output that no name opens again: the bytes go to the descriptor.
      {"pack into a socket",
       {"pack", "w.words", "-o", "-"},
       Out::socket,
       0,
       "standard output: 3 lists, 3 words",
       [&] { EXPECT_EQ(socketBytes, data); }},
  };
  ::signal(SIGPIPE, SIG_IGN);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(dir / "x.dat");
    int out = -1;
    int pipeEnds[2] = {-1, -1};
    if (c.out == Out::full) out = ::open(full.c_str(), O_WRONLY | O_CLOEXEC);
    if (c.out == Out::closedPipe) {
      ASSERT_EQ(::pipe2(pipeEnds, O_CLOEXEC), 0);
      ::close(pipeEnds[0]);
      out = pipeEnds[1];
    }
    if (c.out == Out::socket) {
      ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pipeEnds), 0);
      out = pipeEnds[1];
    }
    const auto result = RunProgram(testing::CliPath(), c.args, dir.Path(), out);
    if (out >= 0) ::close(out);
    socketBytes.clear();
    if (c.out == Out::socket) {
      char block[4096];
      for (ssize_t got; (got = ::read(pipeEnds[0], block, sizeof block)) > 0;) {
        socketBytes.append(block, static_cast<std::size_t>(got));
      }
      ::close(pipeEnds[0]);
    }
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.err.substr(0, result.err.find('\n')), c.err);
    c.check();
  }
  ::signal(SIGPIPE, SIG_DFL);
}

// "-" as a file: standard input read no further than a file would be, standard output written
// with nothing left behind, never the same file as an input, and a closed stream named as such.
// Shell lines, since the shell opens the streams; "rest" counts what the tool left unread of a
// pipe.
TEST_F(HostileInputTest, StandardStreamsAsFilesLoseNothing) {
  fs::create_directory(dir / "tmp");
  const std::string cli = "'" + testing::CliPath() + "'";
  const std::string words = ReadFile(dir / "w.words");
  const std::string data = ReadFile(dir / "w.dat");
  const std::string zeros = "head -c 67108864 /dev/zero";
  const std::string rest = "; echo \"rest $(wc -c)\"; }";
  std::string many = "[0]\n";
  for (int i = 0; i < 2000; ++i) many += "word" + std::to_string(i) + "\n";
  dir.WriteFile("big.words", many);
  ASSERT_EQ(testing::RunCli({"pack", "big.words", "-o", "big.dat"}, dir.Path()).status, 0);
  struct Case {
    const char* name;
    std::string line;
    int status;       // of the line's last command; -1 when that is not the tool
    std::string err;  // the first line of standard error
    std::function<void(const std::string& out)> check;
  };
  const auto unreadBeyond = [](std::size_t least) {
    return [least](const std::string& out) {
      const std::size_t at = out.rfind("rest ");
      ASSERT_NE(at, std::string::npos) << out;
      EXPECT_GE(std::stoull(out.substr(at + 5)), least) << "read too far into the input";
    };
  };
  const auto unchanged = [&](const std::string&) {
    EXPECT_EQ(ReadFile(dir / "w.words"), words);
    EXPECT_EQ(ReadFile(dir / "w.dat"), data);
  };
  // Endless sources stop at the first list or word past what a data file holds, in memory that
  // those limits bound: measured as the tool's peak resident size (ru_maxrss). A tool that
  // reads on without limit is stopped after a while, and leaves no measure.
  const std::string measured = "timeout 20 /usr/bin/time -f %M -o peak " + cli;
  const auto peakBelow = [&](long limitKiB) {
    return [&, limitKiB](const std::string&) {
      EXPECT_FALSE(fs::exists(dir / "x.dat"));
      const std::string peak = ReadFile(dir / "peak");
      const std::size_t last = peak.find_last_of("0123456789");
      ASSERT_NE(last, std::string::npos) << peak;
      const std::size_t first = peak.find_last_not_of("0123456789", last) + 1;
      EXPECT_LT(std::stol(peak.substr(first, last + 1 - first)), limitKiB) << peak;
    };
  };
  std::vector<Case> cases = {
      // About 40 MiB for a million one-letter words, 220 MiB for a million empty lists; the
      // bounds leave room for a sanitizer's bookkeeping, and lie far below what a source that
      // is read on without limit takes in the seconds it runs.
      {"endless words on standard input", "{ echo '[0]'; yes; } | " + measured + " pack - -o x.dat",
       1,
       "scornsmith-cli: standard input:1048578: one word more than the 1,048,576 that a data "
       "file can hold",
       peakBelow(256 << 10)},
      {"endless list headers on standard input",
       "awk 'BEGIN { for (i = 0;; i++) print \"[\" i \"]\" }' | " + measured + " pack - -o x.dat",
       1,
       "scornsmith-cli: standard input:1048577: one list more than the 1,048,576 that a data "
       "file can hold",
       peakBelow(1 << 20)},
      {"an endless line on standard input", zeros + " | { " + cli + " pack - -o x.dat" + rest, -1,
       "scornsmith-cli: standard input:1: the line is longer than 98300 bytes, more than any word "
       "can take",
       unreadBeyond(60u << 20)},
      {"a data file to standard output, cut short",
       cli + " pack w.words -o - | head -c 10 >/dev/null", -1, "standard output: 3 lists, 3 words",
       [&](const std::string&) { EXPECT_TRUE(fs::is_empty(dir / "tmp")); }},
      {"pack to standard output opened for reading and writing",
       "printf 'old bytes, more of them than the data file has' > over.dat; " + cli +
           " pack w.words -o - 1<>over.dat",
       0, "standard output: 3 lists, 3 words",
       [&](const std::string&) {
         EXPECT_EQ(ReadFile(dir / "over.dat").substr(0, data.size()), data);
       }},
      {"unpack onto /dev/stdin", cli + " unpack - -o /dev/stdin < w.dat", 1,
       "scornsmith-cli: standard input and /dev/stdin are the same file", unchanged},
      {"a closed standard output", cli + " info - < w.dat >&-", 1,
       "scornsmith-cli: standard output: Bad file descriptor", unchanged},
      {"a closed standard input", cli + " info - <&-", 1,
       "scornsmith-cli: standard input: Bad file descriptor", unchanged},
      {"endless zeros described", zeros + " | { " + cli + " info -" + rest, -1, "",
       [&](const std::string& out) {
         EXPECT_EQ(out.substr(0, out.find("rest ")),
                   "standard input\n  format version 0: obsolete or incompatible (current is 3)\n");
         unreadBeyond(60u << 20)(out);
       }},
      {"endless zeros as the data file", zeros + " | { " + cli + " -d -" + rest, -1,
       "scornsmith-cli: standard input: obsolete or incompatible data file (not format version 3)",
       unreadBeyond(60u << 20)},
      {"no file may grow: standard input is read where it stands",
       "trap '' XFSZ; ulimit -f 1; " + cli + " info - < big.dat", 0, "",
       [&](const std::string& out) {
         EXPECT_EQ(out.substr(0, 15), "standard input\n");
         EXPECT_TRUE(fs::is_empty(dir / "tmp"));
       }},
      {"endless zeros after a data file",
       "{ cat w.dat; " + zeros + "; } | { " + cli + " unpack - -o x.words" + rest, -1, "",
       [&](const std::string& out) {
         EXPECT_EQ(ReadFile(dir / "x.words"),
                   testing::RunCli({"unpack", "w.dat", "-o", "-"}, dir.Path()).out);
         unreadBeyond(60u << 20)(out);
       }},
  };
  // A standard output that the shell of another user opened: the tool may not open it again by
  // a name, and need not.
  if (::geteuid() == 0 && ::access("/usr/sbin/runuser", X_OK) == 0) {
    cases.push_back({"pack to a standard output that root opened, as nobody",
                     "runuser -u nobody -- " + cli + " pack w.words -o - > root.dat", 0,
                     "standard output: 3 lists, 3 words",
                     [&](const std::string&) { EXPECT_EQ(ReadFile(dir / "root.dat"), data); }});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto result =
        testing::RunShell("TMPDIR='" + (dir / "tmp") + "'; export TMPDIR; " + c.line, dir.Path());
    if (c.status >= 0) {
      EXPECT_EQ(result.status, c.status) << result.err;
    }
    EXPECT_EQ(result.err.substr(0, result.err.find('\n')), c.err);
    c.check(result.out);
  }
}

// A FIFO as output is written straight: its reader gets what a file would hold.
TEST_F(HostileInputTest, FifoOutputIsWrittenStraight) {
  const std::string fifo = dir / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  auto reader = std::async(std::launch::async, [&] { return ReadFile(fifo); });
  const auto result = testing::RunCli({"unpack", "w.dat", "-o", "fifo"}, dir.Path());
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(reader.get(), testing::RunCli({"unpack", "w.dat", "-o", "-"}, dir.Path()).out);
  EXPECT_TRUE(fs::is_fifo(fifo));
}

// Words with control characters, from a data file that pack would not make, reach the terminal
// as '?'.
TEST_F(HostileInputTest, InsultsCarryNoControlCharacters) {
  const auto result = testing::RunCli({"-d", "controls.dat", "--seed", "1"}, dir.Path());
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_NE(result.out.find("red?]0;owned?"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("osc?"), std::string::npos) << result.out;
  EXPECT_FALSE(HasControlCharacter(result.out));
}

}  // namespace
}  // namespace scornsmith
