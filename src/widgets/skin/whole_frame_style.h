#pragma once

#include <QProxyStyle>

// At a fractional pixel ratio (1.25, 1.5) a scroll area's viewport, rounded
// out to whole device pixels, covers the last row and column of the frame
// drawn around it, so lists lose their bottom and right edges. This style
// keeps the viewport one pixel further in there; at whole ratios it changes
// nothing.
class TWholeFrameStyle : public QProxyStyle {
 public:
  QRect subElementRect(SubElement AElement, const QStyleOption* AOption, const QWidget* AWidget) const override;
};

// The frame's contents (AContents, inside AFrame) at pixel ratio ARatio:
// unchanged at a whole ratio or without a frame on that side, else one
// pixel narrower and lower on the right and bottom.
QRect WholeFrameContents(const QRect& AContents, const QRect& AFrame, qreal ARatio);
