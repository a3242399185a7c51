#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include "widgets/text/text_metrics.h"
#include "widgets/text/zun_types.h"

// What a control tells the caption layout about itself.
struct TCaptionParams {
  QSize Size;
  TZunAlignment Alignment = zalCenter;
  QPoint TextPos;  // TextX, TextY of the custom alignments
  int Margins = 0;
  quint32 Flags = 0;  // the control's stored text flags; alignment bits are ignored
};

// Where and how a caption is drawn: the rectangle and the drawing flags (the
// stored flags plus the alignment's).
struct TCaptionPlacement {
  QRect Rect;
  quint32 Flags = 0;
};

// Places a caption in a control. A single-line caption is placed vertically
// by the drawing flags; a multi-line caption cannot be (the text routine
// aligns only single lines), so its top is computed from its measured height.
// The caption keeps at least Margins from every edge; it is measured in the
// width it is drawn in.
TCaptionPlacement LayoutCaption(const TTextMetrics& AMetrics, const QString& AText,
                                const TCaptionParams& AParams);

// The same caption while its control is pressed: one pixel right and down,
// the right and bottom edges staying.
QRect PressedCaptionRect(const QRect& ARect);
