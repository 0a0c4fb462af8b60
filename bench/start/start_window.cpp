// One start of a windowed program on an X server, timed from its spawn: when its first top-level
// window maps, when that window first shows painted pixels, and when those pixels next change.
//
//   bench_start_window [--timeout MS] [--trace] PROGRAM [ARGS...]
//
// Prints one line "map_ms paint_ms next_ms" (a figure that did not come within the time-out is "-")
// and ends the program. Nine rows of the window's pixels are read every 0.5 ms; unpainted, they are the server's
// black (run the server with a black root, as bench/start_xvfb.sh does). --trace also writes each
// change of the pixels seen, with its time, to standard error.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

extern char** environ;

namespace {

double nowMs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// What the window shows: a hash of its pixels and whether any of them is not black. Absent when
// the window cannot be read (gone, or not yet viewable).
struct Look {
  std::uint64_t hash;
  bool painted;
};

int g_xError = 0;
int noteXError(Display*, XErrorEvent* e) {
  g_xError = e->error_code;
  return 0;
}

// Reads nine rows across the window (a tenth of its height apart): cheap enough to repeat every
// half millisecond without holding up the server, and every frame of a whole-window repaint shows
// in them.
std::optional<Look> look(Display* dpy, Window w) {
  XWindowAttributes attrs{};
  g_xError = 0;
  if (!XGetWindowAttributes(dpy, w, &attrs) || g_xError || attrs.map_state != IsViewable) return std::nullopt;
  Look seen{1469598103934665603ull, false};
  for (int k = 1; k <= 9; ++k) {
    XImage* row = XGetImage(dpy, w, 0, attrs.height * k / 10, static_cast<unsigned>(attrs.width), 1, AllPlanes, ZPixmap);
    XSync(dpy, False);
    if (!row || g_xError) {
      if (row) XDestroyImage(row);
      return std::nullopt;
    }
    for (int x = 0; x < row->width; ++x) {
      const unsigned long pixel = XGetPixel(row, x, 0) & 0xFFFFFF;
      seen.hash = (seen.hash ^ pixel) * 1099511628211ull;
      if (pixel != 0) seen.painted = true;
    }
    XDestroyImage(row);
  }
  return seen;
}

// Waits up to `ms` for an X event on the connection.
void waitEvents(Display* dpy, double ms) {
  if (XPending(dpy)) return;
  pollfd fd{ConnectionNumber(dpy), POLLIN, 0};
  const timespec wait{0, static_cast<long>(ms * 1e6)};
  ppoll(&fd, 1, &wait, nullptr);
}

std::string figure(std::optional<double> ms) {
  if (!ms) return "-";
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", *ms);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  double timeoutMs = 5000;
  bool traceChanges = false;
  int first = 1;
  for (; first < argc && argv[first][0] == '-'; ++first) {
    if (std::strcmp(argv[first], "--timeout") == 0 && first + 1 < argc) {
      timeoutMs = std::atof(argv[++first]);
    } else if (std::strcmp(argv[first], "--trace") == 0) {
      traceChanges = true;
    } else {
      break;
    }
  }
  if (first >= argc) {
    std::fprintf(stderr, "usage: bench_start_window [--timeout MS] [--trace] PROGRAM [ARGS...]\n");
    return 2;
  }
  Display* dpy = XOpenDisplay(nullptr);
  if (!dpy) {
    std::fprintf(stderr, "bench_start_window: cannot open the display\n");
    return 1;
  }
  XSetErrorHandler(&noteXError);
  const Window root = DefaultRootWindow(dpy);
  XSelectInput(dpy, root, SubstructureNotifyMask);
  XSync(dpy, False);

  const double start = nowMs();
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[first], nullptr, nullptr, argv + first, environ) != 0) {
    std::fprintf(stderr, "bench_start_window: cannot start %s\n", argv[first]);
    return 1;
  }
  const double deadline = start + timeoutMs;

  Window window = 0;
  std::optional<double> mapped;
  while (!mapped && nowMs() < deadline) {
    waitEvents(dpy, 1);
    while (XPending(dpy)) {
      XEvent e;
      XNextEvent(dpy, &e);
      if (e.type == MapNotify && e.xmap.event == root && !e.xmap.override_redirect && !mapped) {
        mapped = nowMs() - start;
        window = e.xmap.window;
      }
    }
  }

  std::optional<double> painted, next;
  std::optional<std::uint64_t> paintedHash;
  std::uint64_t lastHash = 0;
  while (mapped && !next && nowMs() < deadline) {
    const auto seen = look(dpy, window);
    const double at = nowMs() - start;
    if (seen && seen->hash != lastHash) {
      lastHash = seen->hash;
      if (traceChanges) std::fprintf(stderr, "%8.1f ms  %016llx %s\n", at, static_cast<unsigned long long>(seen->hash),
                                     seen->painted ? "painted" : "black");
    }
    if (seen && seen->painted) {
      if (!paintedHash) {
        painted = at;
        paintedHash = seen->hash;
      } else if (seen->hash != *paintedHash) {
        next = at;
      }
    }
    if (!next) waitEvents(dpy, 0.5);
    while (XPending(dpy)) {
      XEvent e;
      XNextEvent(dpy, &e);
    }
  }

  std::printf("%s %s %s\n", figure(mapped).c_str(), figure(painted).c_str(), figure(next).c_str());
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  XCloseDisplay(dpy);
  return mapped && painted ? 0 : 1;
}
