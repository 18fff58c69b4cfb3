// The command line's bulk output as a user waits for it: whole processes of
// "scornsmith-cli -n 32767 -s STYLE >/dev/null", each run paired with cat writing the same bytes
// to /dev/null, the two alternated pair by pair; the median and the spread of the pair ratios.
// Then the tool's start-up alone against the same cat, and the peak memory (the kernel's maximum
// resident size) at -n 32767 against -n 1.
//
//   cli_rate [PAIRS] [OTHER_CLI]
//
// With OTHER_CLI (another build of the tool) its runs are paired with this build's as well.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Run {
  double seconds = 0;     // wall time
  double cpuSeconds = 0;  // user and system time, as the kernel accounts them
  long peakKiB = 0;
};

double Seconds(const timeval& time) {
  return static_cast<double>(time.tv_sec) + time.tv_usec * 1e-6;
}

// Runs argv with standard output sent to outPath; the wall time from spawn to reaping.
Run Spawn(const std::vector<std::string>& args, const std::string& outPath = "/dev/null") {
  std::vector<char*> argv;
  for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
    std::fprintf(stderr, "cli_rate: cannot start %s\n", argv[0]);
    std::exit(1);
  }
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  const auto end = std::chrono::steady_clock::now();
  posix_spawn_file_actions_destroy(&actions);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "cli_rate: %s failed\n", argv[0]);
    std::exit(1);
  }
  return {std::chrono::duration<double>(end - start).count(),
          Seconds(usage.ru_utime) + Seconds(usage.ru_stime), usage.ru_maxrss};
}

struct Spread {
  double median, min, max;
};

Spread Summarise(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
  return {median, values.front(), values.back()};
}

// A and B in turn, one warm-up each, then pairs pairs; prints the medians and the ratio A/B of
// the wall times and of the processor times, each with its spread.
void Pair(const char* label, const std::vector<std::string>& a, const std::vector<std::string>& b,
          int pairs) {
  Spawn(a);
  Spawn(b);
  std::vector<double> ta, tb, wall, cpu;
  for (int i = 0; i < pairs; ++i) {
    const Run x = Spawn(a);
    const Run y = Spawn(b);
    ta.push_back(x.seconds);
    tb.push_back(y.seconds);
    wall.push_back(x.seconds / y.seconds);
    cpu.push_back(x.cpuSeconds / std::max(y.cpuSeconds, 1e-6));
  }
  const Spread sa = Summarise(ta), sb = Summarise(tb), w = Summarise(wall), c = Summarise(cpu);
  std::printf("%-28s A %5.2f ms  B %5.2f ms  wall A/B %.2f (%.2f-%.2f)  cpu A/B %.2f (%.2f-%.2f)\n",
              label, sa.median * 1e3, sb.median * 1e3, w.median, w.min, w.max, c.median, c.min,
              c.max);
}

}  // namespace

int main(int argc, char** argv) {
  const int pairs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
  const std::string other = argc > 2 ? argv[2] : "";
  const std::string cli = SCORNSMITH_BENCH_CLI;
  const std::string data = SCORNSMITH_BENCH_DATA;
  const std::string count = "32767";
  std::string dir = (fs::temp_directory_path() / "cli_rate-XXXXXX").string();
  if (mkdtemp(dir.data()) == nullptr) return 1;

  std::printf("%d pairs of whole processes, -n %s, seed 1, output to /dev/null\n", pairs,
              count.c_str());
  for (const char* style : {"arabian", "shakespearean", "modern"}) {
    const std::vector<std::string> run = {cli,   "-o",     "-s", style, "-n",
                                          count, "--seed", "1",  "-d",  data};
    const std::string bytes = dir + "/" + style + ".out";
    Spawn(run, bytes);
    std::printf("%s: %ju bytes\n", style, static_cast<std::uintmax_t>(fs::file_size(bytes)));
    Pair((std::string(style) + " vs cat").c_str(), run, {"cat", bytes}, pairs);
    if (!other.empty() && std::string(style) != "modern") {
      // An older build may not know -o; it needs it only for the Modern style.
      std::vector<std::string> plain = run;
      plain.erase(plain.begin() + 1);
      std::vector<std::string> before = plain;
      before[0] = other;
      Pair((std::string(style) + " vs other build").c_str(), plain, before, pairs);
    }
  }

  // What of the bulk run is start-up: the tool printing its version, and loading the data file
  // for one insult, each against cat of the Arabian bytes.
  const std::vector<std::string> cat = {"cat", dir + "/arabian.out"};
  Pair("--version vs cat", {cli, "--version"}, cat, pairs);
  Pair("-n 1 vs cat", {cli, "-s", "arabian", "-n", "1", "--seed", "1", "-d", data}, cat, pairs);

  for (const char* style : {"arabian", "shakespearean", "modern"}) {
    std::vector<double> one, all;
    for (int i = 0; i < 5; ++i) {
      one.push_back(static_cast<double>(
          Spawn({cli, "-o", "-s", style, "-n", "1", "--seed", "1", "-d", data}).peakKiB));
      all.push_back(static_cast<double>(
          Spawn({cli, "-o", "-s", style, "-n", count, "--seed", "1", "-d", data}).peakKiB));
    }
    const double small = Summarise(one).median, large = Summarise(all).median;
    std::printf("%-28s peak -n 1 %.0f KiB, -n %s %.0f KiB, ratio %.2f\n", style, small,
                count.c_str(), large, large / small);
  }
  fs::remove_all(dir);
  return 0;
}
