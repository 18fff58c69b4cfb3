// Runs the built scornsmith-cli as a user would and captures what it printed.
#pragma once

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;
#endif

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "data/insult_data.h"
#include "support/temp_dir.h"
#include "system/file_name.h"

namespace scornsmith::testing {

struct CliResult {
  int status = -1;  // exit status, or -1 when the program did not exit normally
  std::string out;
  std::string err;
};

#ifdef _WIN32

// In bin/ beside the test programs' folder, named as Windows names it, so that cmd can run it
// too.
inline std::string CliPath() {
  wchar_t self[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
  return (std::filesystem::path(std::wstring(self, length)).parent_path().parent_path() / "bin" /
          "scornsmith-cli.exe")
      .string();
}

// One argument, UTF-8, as the C runtime splits a command line: quoted, backslashes before a
// quote doubled.
inline std::wstring QuoteArgument(const std::string& arg) {
  std::wstring quoted = L"\"";
  std::size_t slashes = 0;
  for (wchar_t c : PathOf(arg).wstring()) {
    if (c == L'\\') {
      ++slashes;
    } else {
      if (c == L'"') quoted.append(slashes + 1, L'\\');
      slashes = 0;
    }
    quoted += c;
  }
  quoted.append(slashes, L'\\');
  return quoted + L"\"";
}

inline HANDLE InheritableFile(const std::string& path, DWORD access, DWORD disposition) {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  return CreateFileA(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                     disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Runs a whole command line in directory cwd, standard input empty, and captures what it
// printed.
inline CliResult RunCommandLine(std::wstring commandLine, const std::filesystem::path& cwd) {
  TempDir capture;
  const std::string outPath = capture / "out";
  const std::string errPath = capture / "err";
  HANDLE in = InheritableFile("NUL", GENERIC_READ, OPEN_EXISTING);
  HANDLE out = InheritableFile(outPath, GENERIC_WRITE, CREATE_ALWAYS);
  HANDLE err = InheritableFile(errPath, GENERIC_WRITE, CREATE_ALWAYS);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = in;
  startup.hStdOutput = out;
  startup.hStdError = err;
  PROCESS_INFORMATION process{};
  const std::wstring directory = cwd.wstring();
  CliResult result;
  if (CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                     directory.c_str(), &startup, &process)) {
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    if (GetExitCodeProcess(process.hProcess, &code)) result.status = static_cast<int>(code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
  CloseHandle(in);
  CloseHandle(out);
  CloseHandle(err);
  result.out = ReadFile(outPath);
  result.err = ReadFile(errPath);
  return result;
}

// Runs program with args in directory cwd and captures what it printed. Windows has no device or
// signal to hand over as standard output, so the last parameter only keeps the callers alike.
inline CliResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                            const std::filesystem::path& cwd = ".", int /*outFd*/ = -1) {
  std::wstring commandLine = QuoteArgument(program);
  for (const auto& arg : args) commandLine += L" " + QuoteArgument(arg);
  return RunCommandLine(std::move(commandLine), cwd);
}

// A program's name in a command line of RunShell.
inline std::string ShellWord(const std::string& program) { return "\"" + program + "\""; }

// Runs a command line of the system's shell, cmd, in cwd and captures its standard output and
// error. Pipes and "<" are written there as in a POSIX shell.
inline CliResult RunShell(const std::string& commandLine, const std::filesystem::path& cwd) {
  std::wstring wide = L"cmd.exe /d /s /c \"";
  for (char c : commandLine) wide += static_cast<wchar_t>(static_cast<unsigned char>(c));
  return RunCommandLine(wide + L"\"", cwd);
}

#else

inline std::string CliPath() { return SCORNSMITH_TEST_BINARY_DIR "/bin/scornsmith-cli"; }

// Runs program with args in directory cwd, standard output going to outFd when it is not -1
// (a device, a pipe; captured otherwise). SIGPIPE is left ignored in the program when the caller
// ignores it, as a shell's `trap '' PIPE` leaves it.
inline CliResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                            const std::filesystem::path& cwd = ".", int outFd = -1) {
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
  if (outFd >= 0) {
    posix_spawn_file_actions_adddup2(&actions, outFd, 1);
  } else {
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT, 0600);
  }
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

// A program's name in a command line of RunShell.
inline std::string ShellWord(const std::string& program) { return "'" + program + "'"; }

// Runs a shell command line in cwd and captures its standard output and error.
inline CliResult RunShell(const std::string& commandLine, const std::filesystem::path& cwd) {
  TempDir capture;
  const std::string out = capture / "out";
  const std::string err = capture / "err";
  const std::string full =
      "cd '" + cwd.string() + "' && { " + commandLine + "; } >'" + out + "' 2>'" + err + "'";
  const int status = std::system(full.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(out), ReadFile(err)};
}

#endif

// Runs the tool with args in directory cwd.
inline CliResult RunCli(const std::vector<std::string>& args,
                        const std::filesystem::path& cwd = ".") {
  return RunProgram(CliPath(), args, cwd);
}

// A run of the tool that must fail: what it is called, its arguments, its exit status and the
// first line it prints on standard error.
struct FailureCase {
  const char* name;
  std::vector<std::string> args;
  int status;
  std::string err;
};

// Runs the case in directory cwd and checks its status and first error line; the result, for
// what else the caller checks.
inline CliResult ExpectFailure(const FailureCase& c, const std::filesystem::path& cwd = ".") {
  SCOPED_TRACE(c.name);
  CliResult result = RunCli(c.args, cwd);
  EXPECT_EQ(result.status, c.status);
  EXPECT_EQ(result.err.substr(0, result.err.find('\n')), c.err);
  return result;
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
  EXPECT_TRUE(store.Save(path, &error)) << error.GetErrorMessage();
  return path;
}

}  // namespace scornsmith::testing
