// The signals that end a program reach it on its event loop, once.

#include <gtest/gtest.h>

#include <csignal>

#include "suite/quit_signals.h"
#include "support/spin_until.h"

namespace {

TEST(QuitSignals, EachQuitSignalRunsTheHandlerOnceOnTheEventLoop) {
  int calls = 0;
  InstallQuitSignals([&calls] { ++calls; });
  // Raised twice before the loop runs, and once more later: one call.
  ::raise(SIGTERM);
  ::raise(SIGHUP);
  EXPECT_EQ(calls, 0) << "ran inside the signal handler";
  ASSERT_TRUE(SpinUntil([&] { return calls > 0; }, 5000));
  ::raise(SIGTERM);
  SpinUntil([] { return false; }, 200);
  EXPECT_EQ(calls, 1);
}

}  // namespace
