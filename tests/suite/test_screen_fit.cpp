// The pixel ratio a window gets when the one asked for would make it larger
// than its screen: the largest quarter step that fits, never below 1 (or
// the smaller ratio asked for).
#include <gtest/gtest.h>

#include "suite/screen_fit.h"

namespace {

TEST(ScreenFit, LargestQuarterStepThatFits) {
  const QSize main(780, 585);
  const QSize installer(434, 288);
  const struct {
    QSize window;
    QSize available;
    qreal asked;
    qreal expected;
  } cases[] = {
      {main, {1560, 1170}, 2.0, 2.0},   // exactly fits
      {main, {1280, 1024}, 2.0, 1.5},   // 1.64 by width: the step below
      {main, {1280, 984}, 2.0, 1.5},    // a panel takes height: still 1.5
      {main, {1365, 1024}, 2.0, 1.75},  // 1.75 fits to the pixel
      {main, {1365, 1023}, 2.0, 1.5},   // one pixel short of 1.75
      {main, {1024, 768}, 2.0, 1.25},
      {main, {1280, 1024}, 1.25, 1.25},  // fits: the ratio asked for stays, off the steps too
      {main, {800, 600}, 1.5, 1.0},
      {main, {640, 480}, 2.0, 1.0},     // not even 1 fits: 1, not unreadably small
      {main, {400, 300}, 0.75, 0.75},   // a ratio below 1 asked for is never raised or lowered
      {installer, {800, 600}, 2.0, 1.75},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.available.width() << "x" << c.available.height() << " at " << c.asked);
    EXPECT_DOUBLE_EQ(FittingRatio(c.window, c.available, c.asked), c.expected);
  }
}

}  // namespace
