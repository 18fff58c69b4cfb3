// Start-up of any X program, a Windows one under wine included, as a user waits for it: from
// exec of a fresh process to the first drawing into its first top-level window, as the X server
// sees it (a Damage event after the window is mapped), for two programs or more in turn round by
// round.
// The first_paint preload of ui_startup_bench needs a GTK program; this needs none, so it times
// the Windows build and its floor alike. Each program is ended once it has drawn.
//
// ui_map_bench [--pairs N] [--warmup N] PROGRAM [ARG]... --vs PROGRAM [ARG]...
//              [--and PROGRAM [ARG]...]...
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "pairs.h"

extern char** environ;

namespace {

long long Now() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "ui_map_bench: %s\n", what.c_str());
  std::exit(1);
}

// Waits up to timeoutMs for the next event on display; false when none came.
bool NextEvent(Display* display, XEvent& event, long long deadline) {
  while (!XPending(display)) {
    const long long left = (deadline - Now()) / 1000000;
    if (left <= 0) return false;
    fd_set fds;
    FD_ZERO(&fds);
    FD_SET(ConnectionNumber(display), &fds);
    timeval wait{static_cast<time_t>(left / 1000), static_cast<suseconds_t>(left % 1000 * 1000)};
    select(ConnectionNumber(display) + 1, &fds, nullptr, nullptr, &wait);
  }
  XNextEvent(display, &event);
  return true;
}

// One fresh run of command: milliseconds from exec to the first drawing into a top-level window
// of at least 100 by 50 pixels (smaller ones are helpers that never show text).
double TimeToFirstDrawing(Display* display, int damageEvent,
                          const std::vector<std::string>& command) {
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, True);
  long long start = 0;
  const pid_t child = scornsmith::bench::StartQuietly(command, environ, [] { setpgid(0, 0); });
  if (child < 0) Fail("cannot fork");
  start = Now();
  const long long deadline = start + 60LL * 1000000000LL;
  long long drawn = 0;
  std::vector<Damage> damages;
  XEvent event;
  while (drawn == 0 && NextEvent(display, event, deadline)) {
    if (event.type == MapNotify && event.xmap.event == root) {
      XWindowAttributes attributes;
      if (XGetWindowAttributes(display, event.xmap.window, &attributes) &&
          attributes.width >= 100 && attributes.height >= 50) {
        damages.push_back(XDamageCreate(display, event.xmap.window, XDamageReportNonEmpty));
      }
    } else if (event.type == damageEvent + XDamageNotify) {
      drawn = Now();
    }
  }
  kill(-child, SIGKILL);
  waitpid(child, nullptr, 0);
  for (Damage damage : damages) XDamageDestroy(display, damage);
  XSelectInput(display, root, NoEventMask);
  XSync(display, True);
  if (drawn == 0) Fail(command[0] + " drew no window within a minute");
  return static_cast<double>(drawn - start) / 1e6;
}

// The windows and their Damage objects go with the ended program: errors on them are expected.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

}  // namespace

int main(int argc, char** argv) {
  scornsmith::bench::PairArguments args{20, 2, {}, {}, {}};
  if (!scornsmith::bench::ParsePairArguments(
          argc, argv, args, [](const std::string&, const char*) { return false; })) {
    std::fprintf(stderr,
                 "usage: ui_map_bench [--pairs N] [--warmup N] PROGRAM [ARG]... --vs PROGRAM "
                 "[ARG]... [--and PROGRAM [ARG]...]...\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) Fail("no X display");
  XSetErrorHandler(IgnoreErrors);
  int damageEvent = 0;
  int damageError = 0;
  if (!XDamageQueryExtension(display, &damageEvent, &damageError)) Fail("no Damage extension");
  const std::vector<scornsmith::bench::Command> programs = args.Programs();
  scornsmith::bench::PrintPrograms(programs, true);
  scornsmith::bench::RunRounds(
      programs.size(), args.pairs, args.warmup,
      "start-up, exec to the first drawing in its window (wall)",
      [&](std::size_t p) { return TimeToFirstDrawing(display, damageEvent, programs[p]); }, " ms");
  XCloseDisplay(display);
  return 0;
}
