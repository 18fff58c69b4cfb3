// What the window's whole-process benchmarks share: their command line, starting a program,
// running two programs in turn pair by pair, and the median and spread of each one's figures and
// of the pair ratios.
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

struct PairArguments {
  int pairs;
  int warmup;
  std::vector<std::string> a;  // the program measured and its arguments
  std::vector<std::string> b;  // the one it is measured against
};

// Reads [--pairs N] [--warmup N] [OPTION VALUE]... PROGRAM [ARG]... --vs PROGRAM [ARG]...;
// option(name, value) takes the tool's own options and says whether it knew the name. False for
// a command line that names no two programs.
inline bool ParsePairArguments(int argc, char** argv, PairArguments& args,
                               const std::function<bool(const std::string&, const char*)>& option) {
  std::vector<std::string>* into = nullptr;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (into == &args.a && arg == "--vs") {
      into = &args.b;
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

// Runs measure(true) for the first program and measure(false) for the second, pairs times after
// warmup uncounted pairs, the order swapped every other pair (A B, B A, ...) so that neither
// always runs on the heels of the other. Prints both programs' figures and the ratios A/B.
inline void RunPairs(int pairs, int warmup, const std::string& names,
                     const std::function<double(bool first)>& measure, const char* unit) {
  std::vector<double> a;
  std::vector<double> b;
  std::vector<double> ratios;
  for (int i = 0; i < warmup + pairs; ++i) {
    double figureA = 0;
    double figureB = 0;
    if (i % 2 == 0) {
      figureA = measure(true);
      figureB = measure(false);
    } else {
      figureB = measure(false);
      figureA = measure(true);
    }
    std::fprintf(stderr, "%s pair %d: %.2f %.2f\n", i < warmup ? "warm-up" : "counted", i + 1,
                 figureA, figureB);
    if (i < warmup) continue;
    a.push_back(figureA);
    b.push_back(figureB);
    ratios.push_back(figureA / figureB);
  }
  std::printf("%s: %d pairs in fresh processes, order A B / B A alternating, %d warm-up pairs\n",
              names.c_str(), pairs, warmup);
  PrintSpread("A", Summarise(a), unit);
  PrintSpread("B", Summarise(b), unit);
  PrintSpread("A/B pair by pair", Summarise(ratios), "");
}

}  // namespace scornsmith::bench
