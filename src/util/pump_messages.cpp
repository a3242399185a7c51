#include "util/pump_messages.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QThread>

void PumpMessages() {
  // Without a dispatcher (no application object, or a thread that never ran
  // an event loop) there is no queue to pump.
  if (!QCoreApplication::instance()) return;
  if (!QThread::currentThread()->eventDispatcher()) return;
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}
