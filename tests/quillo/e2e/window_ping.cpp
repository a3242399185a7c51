// Asks whether the program that owns a window still handles its events: the
// window manager's ping (a _NET_WM_PING client message), which the toolkit
// answers from the thread that runs the program's event loop by sending the
// message back to the root window. A program whose event loop is stuck
// cannot answer, whatever its windows still show.
// Usage: window_ping WINDOW_ID TIMEOUT_MS
// Exit status: 0 answered, 1 no answer in time, 2 no such window, 3 the
// window does not take part in the ping protocol, 4 usage or display error.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

bool gBadWindow = false;

int RecordError(Display*, XErrorEvent* error) {
  if (error->error_code == BadWindow) gBadWindow = true;
  return 0;
}

bool TakesPing(Display* display, Window window, Atom ping) {
  Atom* protocols = nullptr;
  int count = 0;
  if (!XGetWMProtocols(display, window, &protocols, &count)) return false;
  bool found = false;
  for (int i = 0; i < count; ++i) found = found || protocols[i] == ping;
  XFree(protocols);
  return found;
}

bool IsReply(const XEvent& event, Atom protocols, Atom ping, long token, Window window) {
  if (event.type != ClientMessage) return false;
  const XClientMessageEvent& message = event.xclient;
  return message.message_type == protocols && message.format == 32 &&
         static_cast<Atom>(message.data.l[0]) == ping && message.data.l[1] == token &&
         static_cast<Window>(message.data.l[2]) == window;
}

// Waits for the reply on the root window until the deadline.
bool AwaitReply(Display* display, Atom protocols, Atom ping, long token, Window window, int timeoutMs) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    while (XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
      if (IsReply(event, protocols, ping, token, window)) return true;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    pollfd fd{ConnectionNumber(display), POLLIN, 0};
    poll(&fd, 1, static_cast<int>(left));
  }
}

}  // namespace

// The connection, closed on every way out.
struct TDisplay {
  Display* display = XOpenDisplay(nullptr);
  ~TDisplay() {
    if (display) XCloseDisplay(display);
  }
};

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: window_ping WINDOW_ID TIMEOUT_MS\n");
    return 4;
  }
  const Window window = std::strtoul(argv[1], nullptr, 0);
  const int timeoutMs = std::atoi(argv[2]);
  const TDisplay connection;
  Display* display = connection.display;
  if (!display) return 4;
  XSetErrorHandler(RecordError);
  const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
  const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
  const Window root = DefaultRootWindow(display);
  const bool takesPing = TakesPing(display, window, ping);
  XSync(display, False);
  if (gBadWindow) return 2;
  if (!takesPing) return 3;

  // The answer goes to the root window with one of these masks, whichever
  // the toolkit picks.
  XSelectInput(display, root, StructureNotifyMask | SubstructureNotifyMask);
  // Travels as 32 bits: kept below 2^31, it comes back as it went.
  const long token = (static_cast<long>(std::time(nullptr)) ^ (static_cast<long>(getpid()) << 12)) & 0x7fffffff;
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = protocols;
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(ping);
  event.xclient.data.l[1] = token;
  event.xclient.data.l[2] = static_cast<long>(window);
  // With no event mask the message goes to the client that made the window.
  XSendEvent(display, window, False, NoEventMask, &event);
  XSync(display, False);
  if (gBadWindow) return 2;
  return AwaitReply(display, protocols, ping, token, window, timeoutMs) ? 0 : 1;
}
