#include "suite/quit_signals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

int GPipe[2] = {-1, -1};

extern "C" void NoteQuitSignal(int ASignal) {
  const int saved = errno;
  const char byte = char(ASignal);
  (void)!::write(GPipe[1], &byte, 1);
  errno = saved;
}

}  // namespace

void InstallQuitSignals(std::function<void()> AOnQuit) {
  if (GPipe[0] >= 0 || ::pipe2(GPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  auto* notifier = new QSocketNotifier(GPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier, onQuit = std::move(AOnQuit)] {
    char bytes[16];
    while (::read(GPipe[0], bytes, sizeof bytes) > 0) {
    }
    if (!notifier->isEnabled()) return;
    notifier->setEnabled(false);
    if (onQuit) onQuit();
  });
  struct sigaction action {};
  action.sa_handler = NoteQuitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : {SIGTERM, SIGHUP, SIGINT}) ::sigaction(signal, &action, nullptr);
}
