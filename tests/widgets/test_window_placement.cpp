// Where a window goes when it is centred on a point: the point when the
// window fits there, else pushed back inside the area, top-left first.
#include <gtest/gtest.h>

#include "widgets/windows/window_placement.h"

namespace {

TEST(WindowPlacement, CentredWindowStaysInsideTheArea) {
  const QRect area(0, 0, 1280, 1024);
  const struct {
    QSize size;
    QPoint centre;
    QPoint expected;
  } cases[] = {
      {{1170, 878}, {640, 512}, {55, 73}},     // centred on the screen, even margins
      {{1171, 879}, {640, 512}, {55, 73}},     // odd sizes: the spare pixel goes right and down
      {{400, 300}, {1200, 1000}, {880, 724}},  // past the right and bottom edges
      {{400, 300}, {10, 20}, {0, 0}},          // past the left and top edges
      {{1400, 1100}, {640, 512}, {0, 0}},      // larger than the area: its top-left corner shows
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size.width());
    EXPECT_EQ(PlaceCentred(QRect(QPoint(7, 9), c.size), c.centre, area), c.expected);
  }
  // An area that does not start at the origin (a panel on the left or top).
  EXPECT_EQ(PlaceCentred(QRect(0, 0, 400, 300), {10, 20}, QRect(48, 30, 800, 600)), QPoint(48, 30));
}

}  // namespace
