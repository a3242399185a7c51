#include "util/pump_messages.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QThread>

#include <chrono>

namespace {

// Asking the window system and the timers for news costs a system call (about
// two microseconds); scans pump at every directory entry. Events posted inside
// the program are handed out at every call, while the system is asked at most
// this often: far below what a person notices, far above what a scan needs.
constexpr std::chrono::microseconds kSystemPollInterval{4000};

bool SystemPollDue() {
  // Per thread, like the event queue it stands for.
  thread_local std::chrono::steady_clock::time_point nextPoll{};
  const auto now = std::chrono::steady_clock::now();
  if (now < nextPoll) return false;
  nextPoll = now + kSystemPollInterval;
  return true;
}

}  // namespace

void PumpMessages() {
  // Without a dispatcher (no application object, or a thread that never ran
  // an event loop) there is no queue to pump.
  if (!QCoreApplication::instance()) return;
  if (!QThread::currentThread()->eventDispatcher()) return;
  if (SystemPollDue()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  } else {
    QCoreApplication::sendPostedEvents();
  }
}
