// What the window's whole-process benchmarks share: their command line, starting a program,
// running the programs in turn round by round, and the median and spread of each one's figures
// and of its ratios to the floor, round by round.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace scornsmith::bench {

using Command = std::vector<std::string>;

struct PairArguments {
  int pairs;
  int warmup;
  Command a;  // the program measured and its arguments
  Command b;  // the floor it is measured against
  // More programs measured against the same floor in the same rounds (an earlier build).
  std::vector<Command> more;

  // Every program in the order of the command line: a, b, then the others.
  std::vector<Command> Programs() const {
    std::vector<Command> all{a, b};
    all.insert(all.end(), more.begin(), more.end());
    return all;
  }
};

// Reads [--pairs N] [--warmup N] [OPTION VALUE]... PROGRAM [ARG]... --vs PROGRAM [ARG]...
// [--and PROGRAM [ARG]...]...; option(name, value) takes the tool's own options and says whether
// it knew the name. False for a command line that names no two programs.
inline bool ParsePairArguments(int argc, char** argv, PairArguments& args,
                               const std::function<bool(const std::string&, const char*)>& option) {
  Command* into = nullptr;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (into == &args.a && arg == "--vs") {
      into = &args.b;
    } else if (into && into != &args.a && arg == "--and") {
      into = &args.more.emplace_back();
    } else if (into) {
      into->push_back(arg);
    } else if (arg.rfind("--", 0) == 0 && i + 1 < argc) {
      const char* value = argv[++i];
      if (arg == "--pairs") {
        args.pairs = std::atoi(value);
      } else if (arg == "--warmup") {
        args.warmup = std::atoi(value);
      } else if (!option(arg, value)) {
        return false;
      }
    } else {
      into = &args.a;
      args.a.push_back(arg);
    }
  }
  for (const Command& other : args.more) {
    if (other.empty()) return false;
  }
  return !args.a.empty() && !args.b.empty() && args.pairs >= 1 && args.warmup >= 0;
}

// Starts command with its output thrown away and the environment envp; beforeExec runs in the
// child just before the program replaces it. The child's id, or -1.
inline pid_t StartQuietly(const std::vector<std::string>& command, char* const* envp,
                          const std::function<void()>& beforeExec = {}) {
  std::vector<std::string> args = command;
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const pid_t child = fork();
  if (child != 0) return child;
  const int quiet = open("/dev/null", O_WRONLY);
  dup2(quiet, 1);
  dup2(quiet, 2);
  if (beforeExec) beforeExec();
  execvpe(argv[0], argv.data(), envp);
  _exit(127);
}

struct Spread {
  double median = 0;
  double lowQuartile = 0;
  double highQuartile = 0;
  double min = 0;
  double max = 0;
};

// Quartiles by linear interpolation between the sorted values.
inline Spread Summarise(std::vector<double> values) {
  Spread s;
  if (values.empty()) return s;
  std::sort(values.begin(), values.end());
  const auto at = [&](double share) {
    const double position = share * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(position);
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] +
           (values[above] - values[below]) * (position - static_cast<double>(below));
  };
  s.median = at(0.5);
  s.lowQuartile = at(0.25);
  s.highQuartile = at(0.75);
  s.min = values.front();
  s.max = values.back();
  return s;
}

inline void PrintSpread(const char* name, const Spread& s, const char* unit) {
  std::printf("%-28s median %8.2f%s  quartiles %.2f-%.2f  min %.2f  max %.2f\n", name, s.median,
              unit, s.lowQuartile, s.highQuartile, s.min, s.max);
}

// The name of program number which in the figures: A, B, C, ...
inline std::string ProgramName(std::size_t which) {
  return std::string(1, static_cast<char>('A' + which));
}

// Lists the programs by their names in the figures; wrapped says that each command's program is
// its last word (wine PROGRAM), else its first.
inline void PrintPrograms(const std::vector<Command>& programs, bool wrapped = false) {
  for (std::size_t p = 0; p < programs.size(); ++p) {
    std::printf("%s: %s\n", ProgramName(p).c_str(),
                (wrapped ? programs[p].back() : programs[p].front()).c_str());
  }
}

// The figures of each program with its first warmup ones, those of the uncounted rounds, left
// out.
inline std::vector<std::vector<double>> Counted(std::vector<std::vector<double>> figures,
                                                int warmup) {
  for (std::vector<double>& f : figures)
    f.erase(f.begin(), f.begin() + std::min<std::ptrdiff_t>(warmup, std::ssize(f)));
  return figures;
}

// Prints each program's figures and, for each but the floor B, its ratios to B round by round.
inline void PrintRounds(const std::vector<std::vector<double>>& figures, const char* unit) {
  for (std::size_t p = 0; p < figures.size(); ++p)
    PrintSpread(ProgramName(p).c_str(), Summarise(figures[p]), unit);
  for (std::size_t p = 0; p < figures.size(); ++p) {
    if (p == 1) continue;
    std::vector<double> ratios;
    for (std::size_t i = 0; i < figures[p].size(); ++i)
      ratios.push_back(figures[p][i] / figures[1][i]);
    PrintSpread((ProgramName(p) + "/B round by round").c_str(), Summarise(ratios), "");
  }
}

// Runs measure(p) for each of programs programs, rounds times after warmup uncounted rounds.
// Each round starts one program further on (A B C, B C A, C A B, ...), so that no program always
// runs on the heels of the same one; with two that is A B, B A. Prints the figures and the
// ratios to B, and returns the counted figures by program.
inline std::vector<std::vector<double>> RunRounds(std::size_t programs, int rounds, int warmup,
                                                  const std::string& names,
                                                  const std::function<double(std::size_t)>& measure,
                                                  const char* unit) {
  std::vector<std::vector<double>> figures(programs);
  for (int i = 0; i < warmup + rounds; ++i) {
    std::vector<double> round(programs);
    for (std::size_t k = 0; k < programs; ++k) {
      const std::size_t p = (static_cast<std::size_t>(i) + k) % programs;
      round[p] = measure(p);
    }
    std::fprintf(stderr, "%s round %d:", i < warmup ? "warm-up" : "counted", i + 1);
    for (double figure : round) std::fprintf(stderr, " %.2f", figure);
    std::fprintf(stderr, "\n");
    if (i < warmup) continue;
    for (std::size_t p = 0; p < programs; ++p) figures[p].push_back(round[p]);
  }
  std::printf(
      "%s: %d rounds in fresh processes, each round starting one program later, %d warm-up "
      "rounds\n",
      names.c_str(), rounds, warmup);
  PrintRounds(figures, unit);
  return figures;
}

}  // namespace scornsmith::bench
