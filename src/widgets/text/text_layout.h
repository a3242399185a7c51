#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <vector>

#include "widgets/text/text_metrics.h"

class QPainter;

// Formatted-text flags, with the values the programs' forms and tables were
// written with. Left and top are the absence of the other alignments.
enum TZunTextFlag : quint32 {
  DT_TOP = 0x0,
  DT_LEFT = 0x0,
  DT_CENTER = 0x1,
  DT_RIGHT = 0x2,
  DT_VCENTER = 0x4,  // single line only
  DT_BOTTOM = 0x8,   // single line only
  DT_WORDBREAK = 0x10,
  DT_SINGLELINE = 0x20,
  DT_EXPANDTABS = 0x40,
  DT_NOCLIP = 0x100,
  DT_CALCRECT = 0x400,
  DT_NOPREFIX = 0x800,  // otherwise "&x" underlines x and "&&" is a literal "&"
  DT_EDITCONTROL = 0x2000,
  DT_PATH_ELLIPSIS = 0x4000,
  DT_END_ELLIPSIS = 0x8000,
  DT_WORD_ELLIPSIS = 0x40000,
};

inline constexpr quint32 kTextAlignmentFlags = DT_CENTER | DT_RIGHT | DT_VCENTER | DT_BOTTOM;
inline constexpr quint32 kTextEllipsisFlags = DT_PATH_ELLIPSIS | DT_END_ELLIPSIS | DT_WORD_ELLIPSIS;

// One laid-out line: the text as drawn (prefix marks gone, ellipsis applied,
// tabs kept for drawing), its top-left corner and its width.
struct TTextLine {
  QString Text;
  QPoint Origin;
  int Width = 0;
  int Underline = -1;  // index into Text of the letter to underline, or -1
};

struct TTextLayout {
  std::vector<TTextLine> Lines;
  int LineHeight = 0;
  // Where the lines are drawn: the union of their rectangles.
  QRect Bounds;
  // Height of the text, what the drawing call returns.
  int Height = 0;
};

// Lays out a text in a rectangle the way the drawing call below draws it.
// With DT_CALCRECT the rectangle's height does not limit the lines (nothing
// is dropped for not fitting) and vertical alignment is not applied, so the
// result is what a measurement sees.
//
// Rules:
//  - DT_SINGLELINE: one line; line breaks count as blanks. DT_VCENTER and
//    DT_BOTTOM place it vertically.
//  - Otherwise each line break starts a new line, and with DT_WORDBREAK lines
//    wrap at break opportunities (blanks, and between CJK characters). A
//    word wider than the rectangle is shortened with "..." under
//    DT_WORD_ELLIPSIS, broken at the last letter that fits under
//    DT_EDITCONTROL, else left whole.
//  - DT_EDITCONTROL: a line that would show only partly at the bottom is not
//    drawn (the first line always is); with DT_END_ELLIPSIS the last line
//    drawn then ends in "..." to show that text is missing.
//  - A line that is too wide and does not wrap: DT_PATH_ELLIPSIS keeps the
//    part after the last "/" or "\" and shortens the part before it; then
//    DT_END_ELLIPSIS or DT_WORD_ELLIPSIS cut the end at a letter and add
//    "...".
//  - DT_EXPANDTABS: tab stops every eight average character widths;
//    otherwise a tab is a blank.
TTextLayout LayoutText(const TTextMetrics& AMetrics, const QString& AText, const QRect& ARect,
                       quint32 AFlags);

// Measures like the drawing call with DT_CALCRECT: the result keeps the
// rectangle's top-left corner and is as wide as the widest line and as high
// as all lines (an empty text gives an empty rectangle there).
QRect MeasureText(const TTextMetrics& AMetrics, const QString& AText, const QRect& ARect,
                  quint32 AFlags);

// The formatted-text routine: draws with the painter's font and pen, clipped
// to the rectangle unless DT_NOCLIP. A line drawn whole inside the rectangle
// keeps the ink that reaches past its line box (the metrics' overhang), so
// no glyph is cut at a line's edge. With DT_CALCRECT it draws nothing and
// sets ioRect to the measurement above. Returns the height of the text.
int DrawFormattedText(QPainter& APainter, const QString& AText, QRect& ioRect, quint32 AFlags);
