#include "cli/stop_signal.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace {

// Written by the signal handler, read by the main thread: only lock-free
// atomics and write(2) are safe there.
volatile std::sig_atomic_t gStopRequested = 0;
int gWakeFds[2] = {-1, -1};

extern "C" void OnStopSignal(int) {
  gStopRequested = 1;
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t n = ::write(gWakeFds[1], &byte, 1);
  errno = saved;
}

void Install(int signalNumber) {
  struct sigaction action = {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  // The second signal takes the default action and ends the program.
  action.sa_flags = SA_RESETHAND | SA_RESTART;
  ::sigaction(signalNumber, &action, nullptr);
}

void Restore(int signalNumber) {
  struct sigaction action = {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  ::sigaction(signalNumber, &action, nullptr);
}

}  // namespace

StopSignal::StopSignal() {
  if (::pipe2(gWakeFds, O_CLOEXEC | O_NONBLOCK) != 0) return;
  notifier_ = std::make_unique<QSocketNotifier>(gWakeFds[0], QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { Drain(); });
  Install(SIGINT);
  Install(SIGTERM);
}

StopSignal::~StopSignal() {
  Restore(SIGINT);
  Restore(SIGTERM);
  notifier_.reset();
  for (int& fd : gWakeFds) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
}

bool StopSignal::Requested() const { return gStopRequested != 0; }

int StopSignal::WakeFd() const { return gWakeFds[0]; }

void StopSignal::Drain() {
  char buffer[64];
  while (::read(gWakeFds[0], buffer, sizeof buffer) > 0) {
  }
  if (onStop_) onStop_();
}
