/*
 * Checks that PumpMessages handles every event already posted and returns, and that calling it
 * again and again from a busy loop lets a due single-shot timer fire. Counter counts only
 * QEvent::User events and hands every other event to QObject.
 */
#include "util/pump_messages.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class Counter : public QObject {
public:
  int events = 0;
  bool event(QEvent* e) override {
    if (e->type() == QEvent::User) {
      ++events;
      return true;
    }
    return QObject::event(e);
  }
};

}  // namespace

TEST(PumpMessages, HandlesEveryPendingEvent) {
  Counter counter;
  for (int i = 0; i < 3; ++i) QCoreApplication::postEvent(&counter, new QEvent(QEvent::User));
  PumpMessages();
  EXPECT_EQ(counter.events, 3);
  PumpMessages();  // nothing pending: returns at once, handles nothing
  EXPECT_EQ(counter.events, 3);
}

TEST(PumpMessages, LetsADueTimerRunInsideLongWork) {
  bool fired = false;
  QTimer::singleShot(10, [&] { fired = true; });
  // The clock caps the loop at 5000 ms, so a timer that never fires fails the test instead of
  // hanging it.
  QElapsedTimer clock;
  clock.start();
  while (!fired && clock.elapsed() < 5000) PumpMessages();  // the "long work"
  EXPECT_TRUE(fired);
}
