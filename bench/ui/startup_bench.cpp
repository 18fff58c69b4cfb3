// Start-up as a user waits for it: from exec of a fresh process to its first text on the screen,
// stamped by the first_paint preload, for two programs or more in turn round by round. Beside that
// wall time, the processor time the process used until then (user and system, from the kernel's
// accounting of the ended process), which a loaded machine disturbs less.
//
// ui_startup_bench [--pairs N] [--warmup N] --preload LIB PROGRAM [ARG]... --vs PROGRAM [ARG]...
//                  [--and PROGRAM [ARG]...]...
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "pairs.h"

extern char** environ;

namespace {

using scornsmith::bench::StartQuietly;

long long Now() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "ui_startup_bench: %s\n", what.c_str());
  std::exit(1);
}

struct StartUp {
  double wallMs;  // from exec to the first painted text
  double cpuMs;   // processor time until then
};

double Ms(const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + t.tv_usec / 1e3; }

// One fresh run of command, which the preload ends at its first painted text.
StartUp TimeToFirstPaint(const std::vector<std::string>& command, const std::string& preload) {
  int fds[2];
  if (pipe(fds) != 0) Fail("no pipe");
  fcntl(fds[0], F_SETFD, FD_CLOEXEC);
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    if (std::strncmp(*e, "LD_PRELOAD=", 11) && std::strncmp(*e, "FIRST_PAINT_FD=", 15))
      env.push_back(*e);
  }
  env.push_back("LD_PRELOAD=" + preload);
  env.push_back("FIRST_PAINT_FD=" + std::to_string(fds[1]));
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  const pid_t child = StartQuietly(command, envp.data(), [&] {
    const std::string start = std::to_string(Now()) + "\n";
    if (write(fds[1], start.data(), start.size()) < 0) _exit(126);
  });
  if (child < 0) Fail("cannot fork");
  close(fds[1]);
  std::string stamps;
  char buffer[256];
  pollfd watch{fds[0], POLLIN, 0};
  while (true) {
    if (poll(&watch, 1, 30000) <= 0) {
      kill(child, SIGKILL);
      break;
    }
    const ssize_t got = read(fds[0], buffer, sizeof buffer);
    if (got <= 0) break;
    stamps.append(buffer, static_cast<std::size_t>(got));
  }
  close(fds[0]);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  long long start = 0;
  long long painted = 0;
  if (std::sscanf(stamps.c_str(), "%lld %lld", &start, &painted) != 2) {
    Fail(command[0] + " ended without painting a text (status " + std::to_string(status) + ")");
  }
  return {static_cast<double>(painted - start) / 1e6, Ms(usage.ru_utime) + Ms(usage.ru_stime)};
}

}  // namespace

int main(int argc, char** argv) {
  scornsmith::bench::PairArguments args{20, 2, {}, {}, {}};
  std::string preload;
  const bool usable = scornsmith::bench::ParsePairArguments(
      argc, argv, args, [&](const std::string& option, const char* value) {
        if (option != "--preload") return false;
        preload = value;
        return true;
      });
  if (!usable || preload.empty()) {
    std::fprintf(stderr,
                 "usage: ui_startup_bench [--pairs N] [--warmup N] --preload LIB PROGRAM "
                 "[ARG]... --vs PROGRAM [ARG]... [--and PROGRAM [ARG]...]...\n");
    return 2;
  }
  const std::vector<scornsmith::bench::Command> programs = args.Programs();
  scornsmith::bench::PrintPrograms(programs);
  std::vector<std::vector<double>> cpu(programs.size());
  scornsmith::bench::RunRounds(
      programs.size(), args.pairs, args.warmup, "start-up, exec to the first text painted (wall)",
      [&](std::size_t p) {
        const StartUp run = TimeToFirstPaint(programs[p], preload);
        cpu[p].push_back(run.cpuMs);
        return run.wallMs;
      },
      " ms");
  std::printf("processor time until the first text painted (user + system):\n");
  scornsmith::bench::PrintRounds(scornsmith::bench::Counted(cpu, args.warmup), " ms");
  return 0;
}
