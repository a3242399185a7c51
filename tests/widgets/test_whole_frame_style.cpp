// At a fractional pixel ratio a scroll area's contents stop one pixel short
// of the frame's right and bottom lines, so that the viewport, rounded out to
// whole device pixels, does not paint over them; at whole ratios and on
// sides without a frame nothing changes.
#include <gtest/gtest.h>

#include "widgets/skin/whole_frame_style.h"

namespace {

TEST(WholeFrameStyle, ContentsKeepOffTheFrameAtFractionalRatios) {
  const QRect frame(0, 0, 150, 109);
  const QRect framed(1, 1, 148, 107);
  const struct {
    QRect contents;
    qreal ratio;
    QRect expected;
  } cases[] = {
      {framed, 1.0, framed},
      {framed, 2.0, framed},
      {framed, 1.5, QRect(1, 1, 147, 106)},
      {framed, 1.25, QRect(1, 1, 147, 106)},
      {frame, 1.5, frame},                                // no frame: the contents fill the control
      {QRect(1, 1, 149, 107), 1.5, QRect(1, 1, 149, 106)},  // no right line: only the bottom moves
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ratio << " " << c.contents.width());
    EXPECT_EQ(WholeFrameContents(c.contents, frame, c.ratio), c.expected);
  }
}

}  // namespace
