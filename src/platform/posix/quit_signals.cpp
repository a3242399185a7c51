#include "platform/quit_signals.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <iterator>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP};

// The write end, read by the handler: only lock-free state and write(2) are
// safe there.
std::atomic<int> gWriteFd{-1};
struct sigaction gPrevious[std::size(kSignals)];

extern "C" void OnQuitSignal(int ASignal) {
  const int saved = errno;
  const unsigned char byte = static_cast<unsigned char>(ASignal);
  const int fd = gWriteFd.load();
  if (fd >= 0) {
    [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
  }
  errno = saved;
}

}  // namespace

QuitSignalPipe::QuitSignalPipe() {
  if (gWriteFd.load() >= 0) return;
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return;
  readFd_ = fds[0];
  gWriteFd.store(fds[1]);
  struct sigaction action = {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  // A system call the signal interrupts goes on: the program has no reason
  // to see EINTR for a request it handles later.
  action.sa_flags = SA_RESTART;
  for (size_t i = 0; i < std::size(kSignals); ++i) ::sigaction(kSignals[i], &action, &gPrevious[i]);
}

QuitSignalPipe::~QuitSignalPipe() {
  if (readFd_ < 0) return;
  for (size_t i = 0; i < std::size(kSignals); ++i) ::sigaction(kSignals[i], &gPrevious[i], nullptr);
  ::close(gWriteFd.exchange(-1));
  ::close(readFd_);
}

std::vector<int> QuitSignalPipe::TakeSignals() {
  std::vector<int> signals;
  unsigned char buffer[64];
  ssize_t n;
  while (readFd_ >= 0 && (n = ::read(readFd_, buffer, sizeof buffer)) > 0)
    signals.insert(signals.end(), buffer, buffer + n);
  return signals;
}

}  // namespace platform
