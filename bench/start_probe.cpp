// Starts a window program and times it to its first painted window: from the
// fork to the moment a small block of the window's pixels, read back from the
// X server every millisecond, shows what the settled window shows there.
// Then it reads the program's CPU time so far, asks it to end (SIGTERM) and
// waits for it, so that the next start never meets this one.
//
//   start_probe [--expect HASH] W H PX PY -- PROGRAM [ARGS...]
//
// W x H is the size of the window to watch (other windows are ignored); PX, PY
// the block's place in it. Without --expect the probe waits until the block
// has stayed the same for a second and prints its hash (the reference for the
// timed runs). Output, one line: "map_ms=... paint_ms=... cpu_ms=... hash=...".
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kBlock = 8;
constexpr double kTimeoutMs = 15000;
constexpr double kSettleMs = 1000;

double NowMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The program started, if any: a failed probe leaves nothing running.
pid_t Started = 0;

[[noreturn]] void Fail(const char* AWhat) {
  std::fprintf(stderr, "start_probe: %s\n", AWhat);
  if (Started > 0) {
    kill(Started, SIGKILL);
    waitpid(Started, nullptr, 0);
  }
  std::exit(1);
}

// Run time of every thread of the process, in milliseconds.
double CpuMs(pid_t APid) {
  const std::string folder = "/proc/" + std::to_string(APid) + "/task";
  DIR* tasks = opendir(folder.c_str());
  if (!tasks) return -1;
  double total = 0;
  while (const dirent* entry = readdir(tasks)) {
    if (entry->d_name[0] == '.') continue;
    FILE* file = std::fopen((folder + "/" + entry->d_name + "/schedstat").c_str(), "r");
    if (!file) continue;
    unsigned long long ns = 0;
    if (std::fscanf(file, "%llu", &ns) == 1) total += ns / 1e6;
    std::fclose(file);
  }
  closedir(tasks);
  return total;
}

pid_t Launch(char** AArgv) {
  const pid_t pid = fork();
  if (pid < 0) Fail("fork failed");
  if (pid == 0) {
    const int null = open("/dev/null", O_RDWR);
    dup2(null, 0);
    dup2(null, 1);
    dup2(null, 2);
    execvp(AArgv[0], AArgv);
    _exit(127);
  }
  return pid;
}

// The window of the given size below AWindow (the window manager's frame
// holds the program's own window), as a root-relative position.
bool FindSized(Display* ADisplay, Window AWindow, int AW, int AH, int& AX, int& AY) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(ADisplay, AWindow, &attributes)) return false;
  if (attributes.width == AW && attributes.height == AH && attributes.map_state == IsViewable) {
    Window child;
    return XTranslateCoordinates(ADisplay, AWindow, DefaultRootWindow(ADisplay), 0, 0, &AX, &AY, &child);
  }
  Window root, parent, *children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(ADisplay, AWindow, &root, &parent, &children, &count)) return false;
  bool found = false;
  for (unsigned i = 0; i < count && !found; ++i) found = FindSized(ADisplay, children[i], AW, AH, AX, AY);
  if (children) XFree(children);
  return found;
}

uint64_t BlockHash(Display* ADisplay, int AX, int AY) {
  XImage* image = XGetImage(ADisplay, DefaultRootWindow(ADisplay), AX, AY, kBlock, kBlock, AllPlanes, ZPixmap);
  if (!image) return 0;
  uint64_t hash = 1469598103934665603ull;
  for (int y = 0; y < kBlock; ++y)
    for (int x = 0; x < kBlock; ++x) hash = (hash ^ XGetPixel(image, x, y)) * 1099511628211ull;
  XDestroyImage(image);
  return hash;
}

// Waits until a window of the given size is viewable; its position. The
// window manager maps its frame and the program's window in either order, so
// every frame mapped so far is looked into again until one holds it.
double WaitForMap(Display* ADisplay, double AStart, int AW, int AH, int& AX, int& AY) {
  std::vector<Window> frames;
  while (NowMs() - AStart < kTimeoutMs) {
    while (XPending(ADisplay)) {
      XEvent event;
      XNextEvent(ADisplay, &event);
      if (event.type == MapNotify) frames.push_back(event.xmap.window);
    }
    for (const Window frame : frames)
      if (FindSized(ADisplay, frame, AW, AH, AX, AY)) return NowMs();
    usleep(200);
  }
  Fail("no window of that size appeared");
}

void EndProgram(pid_t APid) {
  kill(APid, SIGTERM);
  const double start = NowMs();
  int status = 0;
  while (waitpid(APid, &status, WNOHANG) == 0) {
    if (NowMs() - start > 10000) Fail("the program did not end on SIGTERM");
    usleep(2000);
  }
}

}  // namespace

int main(int argc, char** argv) {
  int next = 1;
  bool expecting = false;
  uint64_t expected = 0;
  if (argc > 2 && std::strcmp(argv[1], "--expect") == 0) {
    expecting = true;
    expected = std::strtoull(argv[2], nullptr, 16);
    next = 3;
  }
  if (argc < next + 6 || std::strcmp(argv[next + 4], "--") != 0)
    Fail("usage: start_probe [--expect HASH] W H PX PY -- PROGRAM [ARGS...]");
  const int w = std::atoi(argv[next]), h = std::atoi(argv[next + 1]);
  const int px = std::atoi(argv[next + 2]), py = std::atoi(argv[next + 3]);
  Display* display = XOpenDisplay(nullptr);
  if (!display) Fail("no X display");
  // A window looked into may be gone already: that is no failure.
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);

  const double start = NowMs();
  const pid_t pid = Launch(argv + next + 5);
  Started = pid;
  int x = 0, y = 0;
  const double mapped = WaitForMap(display, start, w, h, x, y) - start;
  double painted = -1, cpu = -1, changed = NowMs();
  uint64_t last = BlockHash(display, x + px, y + py);
  while (NowMs() - start < kTimeoutMs) {
    const uint64_t hash = BlockHash(display, x + px, y + py);
    if (expecting && hash == expected) {
      painted = NowMs() - start;
      cpu = CpuMs(pid);
      break;
    }
    if (hash != last) {
      last = hash;
      changed = NowMs();
    }
    if (!expecting && NowMs() - changed >= kSettleMs) {
      painted = changed - start;
      break;
    }
    usleep(1000);
  }
  EndProgram(pid);
  Started = 0;
  if (painted < 0) Fail("the window never showed the expected pixels");
  std::printf("map_ms=%.1f paint_ms=%.1f cpu_ms=%.1f hash=%016llx\n", mapped, painted, cpu,
              static_cast<unsigned long long>(expecting ? expected : last));
  return 0;
}
