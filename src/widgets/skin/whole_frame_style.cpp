/*
 * Works around fractional device pixel ratios for shaped frames. The proxy style asks the base
 * style for a frame's contents rectangle, then passes it through WholeFrameContents. That function
 * pulls the right and bottom edges in by one pixel where a frame line lies beyond them.
 */
#include "widgets/skin/whole_frame_style.h"

#include <QStyleOption>
#include <QWidget>

#include <cmath>

QRect WholeFrameContents(const QRect& AContents, const QRect& AFrame, qreal ARatio) {
  // A whole ratio such as 1.0 or 2.0 equals its floor, so the rectangle is returned untouched;
  // 1.25 or 1.5 go on.
  if (ARatio == std::floor(ARatio)) return AContents;
  QRect contents = AContents;
  // A side is shrunk only where the contents end short of the frame's edge, that is, where a frame
  // line lies outside them.
  if (contents.right() < AFrame.right()) contents.setRight(contents.right() - 1);
  if (contents.bottom() < AFrame.bottom()) contents.setBottom(contents.bottom() - 1);
  return contents;
}

QRect TWholeFrameStyle::subElementRect(SubElement AElement, const QStyleOption* AOption,
                                       const QWidget* AWidget) const {
  const QRect rect = QProxyStyle::subElementRect(AElement, AOption, AWidget);
  // Only the shaped frame's contents change, and only when both the widget (for the ratio) and the
  // option (for the frame rectangle) are present.
  if (AElement != SE_ShapedFrameContents || !AWidget || !AOption) return rect;
  return WholeFrameContents(rect, AOption->rect, AWidget->devicePixelRatioF());
}
