/*
 * Places a caption inside a control. It turns the control's alignment into drawing flags and a
 * rectangle that keeps Margins from each edge. A single-line caption gets its vertical place from
 * the flags. A multi-line caption is measured through MeasureText at the width it is drawn in, and
 * its top is computed here. PressedCaptionRect adjusts the result while the control is pressed.
 */
#include "widgets/text/caption_layout.h"

#include <algorithm>

#include "widgets/text/text_layout.h"
#include "widgets/text/zun_alignment.h"

namespace {

// Start and Custom both map to the left flag; a custom X is applied through the rectangle's left
// edge instead.
quint32 HorizontalFlag(TAxisPlace APlace) {
  switch (APlace) {
    case TAxisPlace::Middle:
      return DT_CENTER;
    case TAxisPlace::End:
      return DT_RIGHT;
    default:
      return DT_LEFT;
  }
}

// Start and Custom both map to the top flag; a custom Y is applied through the rectangle's top
// edge.
quint32 VerticalFlag(TAxisPlace APlace) {
  switch (APlace) {
    case TAxisPlace::Middle:
      return DT_VCENTER;
    case TAxisPlace::End:
      return DT_BOTTOM;
    default:
      return DT_TOP;
  }
}

// Top of a multi-line caption of height ATextHeight.
int MultiLineTop(TAxisPlace APlace, const TCaptionParams& AParams, int ATextHeight) {
  const int height = AParams.Size.height();
  switch (APlace) {
    case TAxisPlace::Middle:
      // The text is centred in the full height, and the margin is enforced later. Example: height
      // 40 and text 26 give 7. Text taller than the control clamps to 0.
      return std::max(0, (height - ATextHeight) / 2);
    case TAxisPlace::End:
      // Bottom-aligned text ends at the bottom margin, not below it.
      return std::max(0, height - AParams.Margins - ATextHeight);
    case TAxisPlace::Custom:
      return AParams.TextPos.y();
    default:
      return 0;
  }
}

}  // namespace

TCaptionPlacement LayoutCaption(const TTextMetrics& AMetrics, const QString& AText,
                                const TCaptionParams& AParams) {
  const TAxisPlace horizontal = HorizontalPlace(AParams.Alignment);
  const TAxisPlace vertical = VerticalPlace(AParams.Alignment);
  // Alignment bits in the stored flags are dropped, so the alignment comes only from Alignment.
  // DT_CALCRECT is dropped so the flags draw.
  const quint32 stored = AParams.Flags & ~(kTextAlignmentFlags | DT_CALCRECT);
  const int margins = AParams.Margins;
  const int right = AParams.Size.width() - margins;
  const int bottom = AParams.Size.height() - margins;
  // A custom X below the margin is pulled in to the margin; every other alignment starts at the
  // margin.
  const int left = std::max(margins, horizontal == TAxisPlace::Custom ? AParams.TextPos.x() : 0);

  TCaptionPlacement placement;
  placement.Flags = stored | HorizontalFlag(horizontal);
  int top = 0;
  if (stored & DT_SINGLELINE) {
    placement.Flags |= VerticalFlag(vertical);
    if (vertical == TAxisPlace::Custom) top = AParams.TextPos.y();
  } else {
    // Only a middle or bottom placement depends on the text's height.
    int textHeight = 0;
    if (vertical == TAxisPlace::Middle || vertical == TAxisPlace::End) {
      // Measured at the drawing width, so wrapping and therefore height match what is drawn.
      const QRect measureRect(left, 0, right - left, AParams.Size.height());
      textHeight = MeasureText(AMetrics, AText, measureRect, stored).height();
    }
    top = MultiLineTop(vertical, AParams, textHeight);
  }
  // The top never goes above the margin, whatever the alignment or custom Y.
  top = std::max(top, margins);
  // QRect's corner form is inclusive, hence the minus one. Example: a 100 by 30 control with
  // margins 2 gives right edge 97 and bottom edge 27, a width of 96.
  placement.Rect = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
  return placement;
}

QRect PressedCaptionRect(const QRect& ARect) {
  // Example: (2,2)-(97,27) becomes (3,3)-(97,27).
  return ARect.adjusted(1, 1, 0, 0);
}
