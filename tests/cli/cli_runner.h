// Runs the built scornsmith-cli as a user would and captures what it printed.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "data/insult_data.h"
#include "support/temp_dir.h"

extern char** environ;

namespace scornsmith::testing {

struct CliResult {
  int status = -1;  // exit status, or -1 when the program did not exit normally
  std::string out;
  std::string err;
};

inline std::string CliPath() { return SCORNSMITH_TEST_BINARY_DIR "/bin/scornsmith-cli"; }

// Runs program with args in directory cwd.
inline CliResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                            const std::string& cwd = ".") {
  TempDir capture;
  const std::string outPath = capture / "out";
  const std::string errPath = capture / "err";
  std::vector<std::string> argv = {program};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> raw;
  for (auto& arg : argv) raw.push_back(arg.data());
  raw.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT, 0600);
  posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
  pid_t pid = 0;
  CliResult result;
  if (posix_spawn(&pid, raw[0], &actions, nullptr, raw.data(), environ) == 0) {
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    result.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  result.out = ReadFile(outPath);
  result.err = ReadFile(errPath);
  return result;
}

// Runs the tool with args in directory cwd.
inline CliResult RunCli(const std::vector<std::string>& args, const std::string& cwd = ".") {
  return RunProgram(CliPath(), args, cwd);
}

// Writes a current data file whose keys first to last each hold ten words
// "<prefix><key>w<position>", except two Windows-1252 words in the Shakespearean lists: key 0
// position 1 is "café" and key 1 position 7 is the euro sign.
inline std::string WriteTestDataFile(const std::string& path, ListKey first = 0, ListKey last = 11,
                                     const std::string& prefix = "k") {
  InsultData store;
  for (ListKey key = first; key <= last; ++key) {
    WordList words;
    for (int i = 0; i < 10; ++i)
      words.push_back(prefix + std::to_string(key) + "w" + std::to_string(i));
    if (key == 0) words[1] = "caf\xE9";
    if (key == 1) words[7] = "\x80";
    store.SetList(key, words);
  }
  FileException error;
  store.Save(path, &error);
  return path;
}

// Runs a shell command line in cwd and captures its standard output and error.
inline CliResult RunShell(const std::string& commandLine, const std::string& cwd) {
  TempDir capture;
  const std::string out = capture / "out";
  const std::string err = capture / "err";
  const std::string full =
      "cd '" + cwd + "' && { " + commandLine + "; } >'" + out + "' 2>'" + err + "'";
  const int status = std::system(full.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(out), ReadFile(err)};
}

}  // namespace scornsmith::testing
