// SIGTERM and SIGHUP reach the program as a call from its event loop, never
// from inside the signal handler, and the handlers that were there before
// come back when the watcher goes.
#include <gtest/gtest.h>

#include <QTest>

#include <csignal>

#include <signal.h>

#include "suite/quit_signals.h"

namespace {

TEST(QuitRequests, SignalsArriveFromTheEventLoopOnce) {
  for (int signal : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    int quits = 0;
    {
      TQuitRequests requests([&] { ++quits; }, nullptr);
      ASSERT_TRUE(requests.WatchesSignals());
      // One watcher per process: a second one installs nothing.
      const TQuitRequests second([] {}, nullptr);
      EXPECT_FALSE(second.WatchesSignals());
      ASSERT_EQ(::raise(signal), 0);
      ASSERT_EQ(::raise(signal), 0);
      EXPECT_EQ(quits, 0) << "called from the signal handler";
      QTRY_COMPARE_WITH_TIMEOUT(quits, 1, 2000);
      QTest::qWait(50);
      EXPECT_EQ(quits, 1);
    }
    struct sigaction now = {};
    ASSERT_EQ(::sigaction(signal, nullptr, &now), 0);
    EXPECT_EQ(now.sa_handler, SIG_DFL);
  }
}

}  // namespace
