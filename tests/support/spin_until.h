#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <functional>

// Spins the event loop until the predicate holds; false on time-out.
inline bool SpinUntil(const std::function<bool()>& ADone, int ATimeoutMs = 20000) {
  QDeadlineTimer deadline(ATimeoutMs);
  while (!ADone()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}
