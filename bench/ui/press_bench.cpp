// A press of "&Again please!" as a user makes it, through real X input (the X test extension),
// in a fresh process of each program, round by round. The figure is the longest time the program
// leaves input waiting after the last key of the press: the driver keeps one window-manager ping
// (_NET_WM_PING, which GTK answers from its event loop like any input) in flight, a new one a
// millisecond after each answer, from that key until the program is idle again, and takes the
// longest wait of any ping.
//
// With --messages K each program shows K message boxes before its window opens and K after each
// press (the window's range message for a count above 500); each is dismissed with Enter, and
// the last Enter is the key the press is timed from.
//
// ui_press_bench [--pairs N] [--warmup N] [--messages K] PROGRAM [ARG]... --vs PROGRAM [ARG]...
//                [--and PROGRAM [ARG]...]...
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <string>
#include <vector>

#include "pairs.h"

extern char** environ;

namespace {

double NowMs() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The program being timed, ended with the driver should the driver fail.
pid_t running = 0;

[[noreturn]] void Fail(const std::string& what) {
  if (running > 0) kill(running, SIGKILL);
  std::fprintf(stderr, "ui_press_bench: %s\n", what.c_str());
  std::exit(1);
}

// Milliseconds the process's main thread has run, from the scheduler's own accounting.
double CpuMs(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/schedstat");
  double ns = 0;
  in >> ns;
  return ns / 1e6;
}

// A window can be gone by the time its properties are read; that is no error here.
int IgnoreXError(::Display*, XErrorEvent*) { return 0; }

struct Event {
  bool mapped;
  Window window;
};

class XDisplay {
 public:
  XDisplay() : display(XOpenDisplay(nullptr)) {
    if (!display) Fail("cannot open the display");
    XSetErrorHandler(IgnoreXError);
    int a, b, c, d;
    if (!XTestQueryExtension(display, &a, &b, &c, &d)) Fail("the display has no X test extension");
    root = DefaultRootWindow(display);
    protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    ping = XInternAtom(display, "_NET_WM_PING", False);
    pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);
  }
  ~XDisplay() { XCloseDisplay(display); }

  // Waits for the next top-level window of pid to be mapped.
  Window WaitForWindow(pid_t pid, double timeoutMs) {
    return WaitFor([&](const Event& e) { return e.mapped && PidOf(e.window) == pid; }, timeoutMs,
                   "no window appeared");
  }

  // False when window is still mapped at the timeout.
  bool WaitForUnmap(Window window, double timeoutMs) {
    return WaitFor([&](const Event& e) { return !e.mapped && e.window == window; }, timeoutMs,
                   nullptr) != None;
  }

  // Sends a ping to window and returns how long its answer took, in milliseconds.
  double Ping(Window window, double timeoutMs) {
    const long serial = ++lastPing;
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = window;
    e.xclient.message_type = protocols;
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(ping);
    e.xclient.data.l[1] = serial;
    e.xclient.data.l[2] = static_cast<long>(window);
    const double sent = NowMs();
    XSendEvent(display, window, False, NoEventMask, &e);
    XFlush(display);
    const double deadline = sent + timeoutMs;
    while (answered < serial) {
      if (!Pump(deadline)) Fail("a ping went unanswered");
    }
    return NowMs() - sent;
  }

  void Focus(Window window) {
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    XSync(display, False);
  }

  void Key(KeySym symbol, bool down) {
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, symbol), down, CurrentTime);
  }
  void Flush() { XFlush(display); }

 private:
  // The window of the first event that wanted(event) accepts, dropping the events before it.
  // At the timeout: fails with failure, or gives None when there is none.
  template <typename Wanted>
  Window WaitFor(const Wanted& wanted, double timeoutMs, const char* failure) {
    const double deadline = NowMs() + timeoutMs;
    while (true) {
      while (!events.empty()) {
        const Event e = events.front();
        events.pop_front();
        if (wanted(e)) return e.window;
      }
      if (!Pump(deadline)) {
        if (!failure) return None;
        Fail(failure);
      }
    }
  }

  pid_t PidOf(Window window) {
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    pid_t pid = -1;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        data && count == 1 && format == 32) {
      pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
    }
    if (data) XFree(data);
    return pid;
  }

  // Reads what the server has sent, waiting for something until deadline; false at the deadline.
  bool Pump(double deadline) {
    if (!XPending(display)) {
      const double left = deadline - NowMs();
      if (left <= 0) return false;
      pollfd watch{ConnectionNumber(display), POLLIN, 0};
      poll(&watch, 1, std::max(1, static_cast<int>(left)));
    }
    while (XPending(display)) {
      XEvent e;
      XNextEvent(display, &e);
      if (e.type == MapNotify && !e.xmap.override_redirect) {
        events.push_back({true, e.xmap.window});
      } else if (e.type == UnmapNotify) {
        events.push_back({false, e.xunmap.window});
      } else if (e.type == ClientMessage && e.xclient.message_type == protocols &&
                 static_cast<Atom>(e.xclient.data.l[0]) == ping) {
        answered = std::max(answered, e.xclient.data.l[1]);
      }
    }
    return true;
  }

  ::Display* display;
  Window root;
  Atom protocols, ping, pidAtom;
  long lastPing = 0;
  long answered = 0;
  std::deque<Event> events;
};

struct Wait {
  double longestMs = 0;    // the longest any ping waited
  double longestAtMs = 0;  // when that ping was sent, from the key
  double settledMs = 0;    // from the key until the program was idle again
};

constexpr double kPingGapMs = 1;
constexpr double kIdleWindowMs = 400;
// The event loop answering a ping a millisecond costs the program a few per cent of one core;
// below this share over the idle window nothing else runs.
constexpr double kIdleShare = 0.1;

// Pings window until the process has been idle for a whole idle window, from start on.
Wait WatchUntilIdle(XDisplay& x, pid_t pid, Window window, double start, double timeoutMs) {
  Wait wait;
  struct Sample {
    double at, cpu;
  };
  std::deque<Sample> samples;
  while (true) {
    const double sent = NowMs();
    const double waited = x.Ping(window, timeoutMs);
    if (waited > wait.longestMs) {
      wait.longestMs = waited;
      wait.longestAtMs = sent - start;
    }
    const double now = NowMs();
    samples.push_back({now, CpuMs(pid)});
    while (samples.size() > 1 && now - samples[1].at >= kIdleWindowMs) samples.pop_front();
    const Sample& first = samples.front();
    if (now - first.at >= kIdleWindowMs &&
        samples.back().cpu - first.cpu < kIdleShare * (now - first.at)) {
      wait.settledMs = first.at - start;
      return wait;
    }
    if (now - start > timeoutMs) Fail("the program never went idle");
    const double gap = kPingGapMs - (NowMs() - now);
    if (gap > 0) usleep(static_cast<useconds_t>(gap * 1000));
  }
}

struct Settings {
  int messages = 0;
};

// Presses Enter in box once the program has caught up with it; the time just before the key.
double PressEnterIn(XDisplay& x, Window box) {
  x.Ping(box, 30000);
  x.Focus(box);
  const double start = NowMs();
  x.Key(XK_Return, true);
  x.Key(XK_Return, false);
  x.Flush();
  return start;
}

// Dismisses the next message box of pid with Enter. The box may go only once the program has
// done what follows it (its requests to the server wait until then), so the wait is long.
void DismissMessage(XDisplay& x, pid_t pid) {
  const Window box = x.WaitForWindow(pid, 30000);
  PressEnterIn(x, box);
  if (!x.WaitForUnmap(box, 30000)) Fail("a message box stayed open");
}

// One fresh run of command: start it, let it settle, press, and time the press.
Wait TimePress(XDisplay& x, const std::vector<std::string>& command, const Settings& settings) {
  const pid_t child = scornsmith::bench::StartQuietly(command, environ);
  if (child < 0) Fail("cannot fork");
  running = child;
  for (int i = 0; i < settings.messages; ++i) DismissMessage(x, child);
  const Window window = x.WaitForWindow(child, 30000);
  WatchUntilIdle(x, child, window, NowMs(), 60000);

  x.Focus(window);
  x.Ping(window, 30000);
  x.Key(XK_Alt_L, true);
  double start = NowMs();
  x.Key(XK_a, true);
  x.Key(XK_a, false);
  x.Key(XK_Alt_L, false);
  x.Flush();
  for (int i = 1; i < settings.messages; ++i) DismissMessage(x, child);
  Window box = None;
  if (settings.messages > 0) {
    box = x.WaitForWindow(child, 30000);
    start = PressEnterIn(x, box);
  }
  const Wait wait = WatchUntilIdle(x, child, window, start, 60000);
  // A key the program never took would leave a quiet window and a meaningless figure.
  if (box != None && !x.WaitForUnmap(box, 30000)) {
    Fail("the Enter the press is timed from was not taken");
  }

  std::fprintf(stderr, "%s: longest wait %.2f ms, for a ping sent %.2f ms after the key\n",
               command[0].c_str(), wait.longestMs, wait.longestAtMs);
  kill(child, SIGTERM);
  int status = 0;
  waitpid(child, &status, 0);
  running = 0;
  return wait;
}

}  // namespace

int main(int argc, char** argv) {
  scornsmith::bench::PairArguments args{10, 1, {}, {}, {}};
  Settings settings;
  const bool usable = scornsmith::bench::ParsePairArguments(
      argc, argv, args, [&](const std::string& option, const char* value) {
        if (option != "--messages") return false;
        settings.messages = std::atoi(value);
        return true;
      });
  if (!usable || settings.messages < 0) {
    std::fprintf(stderr,
                 "usage: ui_press_bench [--pairs N] [--warmup N] [--messages K] PROGRAM [ARG]... "
                 "--vs PROGRAM [ARG]... [--and PROGRAM [ARG]...]...\n");
    return 2;
  }
  XDisplay x;
  const std::vector<scornsmith::bench::Command> programs = args.Programs();
  scornsmith::bench::PrintPrograms(programs);
  std::vector<std::vector<double>> settled(programs.size());
  scornsmith::bench::RunRounds(
      programs.size(), args.pairs, args.warmup, "press, longest wait of input after the last key",
      [&](std::size_t p) {
        const Wait wait = TimePress(x, programs[p], settings);
        settled[p].push_back(wait.settledMs);
        return wait.longestMs;
      },
      " ms");
  std::printf("settled (idle again):\n");
  scornsmith::bench::PrintRounds(scornsmith::bench::Counted(settled, args.warmup), " ms");
  return 0;
}
