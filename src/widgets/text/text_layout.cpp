/*
 * Lays out, measures and draws text under the DT_ flag word. LayoutText removes prefix marks and
 * breaks the text into raw lines. Single-line text turns breaks into blanks; otherwise it is split
 * into paragraphs, each wrapped or shortened with ellipses. It then drops partly visible lines
 * where asked, gives each line an origin by alignment, and maps the underlined letter onto its
 * line. MeasureText reuses it in measuring mode. DrawFormattedText either measures or lays out,
 * clips, and draws each line piece by piece between tab stops.
 */
#include "widgets/text/text_layout.h"

#include <QPainter>
#include <QRegion>
#include <QTextBoundaryFinder>
#include <algorithm>

namespace {

const QString kEllipsis = QStringLiteral("...");

// A text with its prefix marks removed and the letter they marked.
struct TStrippedText {
  QString Text;
  // Index in Text of the underlined letter, or -1 when there is none.
  int Underline = -1;
};

TStrippedText StripPrefixes(const QString& AText, bool AProcess) {
  if (!AProcess) return {AText, -1};
  TStrippedText result;
  result.Text.reserve(AText.size());
  for (qsizetype i = 0; i < AText.size(); ++i) {
    if (AText[i] != u'&') {
      result.Text += AText[i];
    } else if (i + 1 < AText.size()) {
      ++i;  // "&&" gives "&"; "&x" gives an underlined x
      // Only the first marked letter is underlined. Example: "&File &Edit" gives "File Edit" with
      // underline 0; "a&&b" gives "a&b" with none.
      if (AText[i] != u'&' && result.Underline < 0) result.Underline = int(result.Text.size());
      result.Text += AText[i];
    }  // a lone "&" at the end shows nothing
  }
  return result;
}

// Measures text on one line, with tab stops when they are expanded.
class TLineMeasure {
 public:
  TLineMeasure(const QFontMetrics& AMetrics, bool AExpandTabs)
      : FMetrics(AMetrics),
        FExpandTabs(AExpandTabs),
        FTabWidth(std::max(1, 8 * AMetrics.averageCharWidth())) {}

  int Advance(QStringView AText) const {
    // Without expansion, LayoutText has already replaced tabs with blanks, so a plain measure is
    // enough.
    if (!FExpandTabs) return FMetrics.horizontalAdvance(AText.toString());
    int x = 0;
    qsizetype start = 0;
    for (;;) {
      const qsizetype tab = AText.indexOf(u'\t', start);
      x += FMetrics.horizontalAdvance(AText.mid(start, tab < 0 ? -1 : tab - start).toString());
      if (tab < 0) return x;
      // The next stop is always strictly beyond x. Example: width 48 takes x 50 to 96, and x 48
      // also to 96.
      x = (x / FTabWidth + 1) * FTabWidth;
      start = tab + 1;
    }
  }
  bool ExpandTabs() const { return FExpandTabs; }
  int TabWidth() const { return FTabWidth; }

 private:
  const QFontMetrics& FMetrics;
  bool FExpandTabs;
  int FTabWidth;
};

std::vector<qsizetype> Boundaries(QTextBoundaryFinder::BoundaryType AType, const QString& AText) {
  std::vector<qsizetype> result;
  QTextBoundaryFinder finder(AType, AText);
  while (finder.toNextBoundary() > 0) result.push_back(finder.position());
  return result;
}

QStringView TrimmedRight(QStringView AText) {
  qsizetype n = AText.size();
  while (n > 0 && AText[n - 1].isSpace()) --n;
  return AText.first(n);
}

// The longest run of whole letters from the start whose text plus the
// suffix fits; 0 when none does.
qsizetype FittingPrefix(const TLineMeasure& AMeasure, const QString& AText, const QString& ASuffix,
                        int AWidth) {
  qsizetype best = 0;
  for (qsizetype end : Boundaries(QTextBoundaryFinder::Grapheme, AText)) {
    // Grapheme boundaries keep combined letters whole. The scan stops at the first prefix that is
    // too wide, so widths are taken to grow with length.
    if (AMeasure.Advance(QString(AText.first(end)) + ASuffix) > AWidth) break;
    best = end;
  }
  return best;
}

// A line as the layout produces it, before placement. Kept counts the
// letters of the source text at its start that it still shows.
struct TRawLine {
  QString Text;
  // Offset in the stripped text where this line starts; the underline index is mapped through it.
  qsizetype Source = 0;
  qsizetype Kept = 0;
};

TRawLine EndEllipsis(const TLineMeasure& AMeasure, const QString& AText, qsizetype ASource,
                     int AWidth) {
  const qsizetype kept = FittingPrefix(AMeasure, AText, kEllipsis, AWidth);
  // When nothing fits, the result is "..." alone, even if that is wider than AWidth.
  return {AText.first(kept) + kEllipsis, ASource, kept};
}

// Shortens a line that does not fit, as the ellipsis flags ask.
TRawLine ShortenLine(const TLineMeasure& AMeasure, const TRawLine& ALine, int AWidth,
                     quint32 AFlags) {
  // A line that fits comes back unchanged, whatever the flags.
  if (AMeasure.Advance(ALine.Text) <= AWidth) return ALine;
  TRawLine line = ALine;
  if (AFlags & DT_PATH_ELLIPSIS) {
    // The tail from the last slash or backslash (separator included) is kept whole, and the head
    // is cut. Example: "C:\dir\long\file.txt" might become "C:\di...\file.txt".
    const qsizetype cut = std::max(line.Text.lastIndexOf(u'/'), line.Text.lastIndexOf(u'\\'));
    // Without a separator the whole line is the head, and the result is the same as an end
    // ellipsis.
    const QString tail = cut < 0 ? QString() : line.Text.mid(cut);
    const QString head = cut < 0 ? line.Text : line.Text.first(cut);
    const qsizetype kept = FittingPrefix(AMeasure, head, kEllipsis + tail, AWidth);
    line = {head.first(kept) + kEllipsis + tail, line.Source, kept};
    // If even the tail with "..." is too wide, the end ellipsis below may cut it further.
    if (AMeasure.Advance(line.Text) <= AWidth) return line;
  }
  if (AFlags & (DT_END_ELLIPSIS | DT_WORD_ELLIPSIS)) {
    // The path's own "..." must not be taken for text when cut again.
    const TRawLine cut = EndEllipsis(AMeasure, line.Text, line.Source, AWidth);
    return {cut.Text, line.Source, std::min(cut.Kept, line.Kept)};
  }
  // With no ellipsis flag the line stays too wide and is clipped when drawn.
  return line;
}

// Wraps one paragraph into lines no wider than the width where it can.
void WrapParagraph(const TLineMeasure& AMeasure, const QString& AText, qsizetype ASource,
                   int AWidth, quint32 AFlags, std::vector<TRawLine>& ioLines) {
  // Line-break positions come in ascending order and include the paragraph's end.
  const std::vector<qsizetype> breaks = Boundaries(QTextBoundaryFinder::Line, AText);
  qsizetype pos = 0;
  // An empty paragraph still gives one empty line, so blank lines keep their height.
  if (AText.isEmpty()) ioLines.push_back({QString(), ASource, 0});
  while (pos < AText.size()) {
    qsizetype best = -1;
    for (qsizetype b : breaks) {
      if (b <= pos) continue;
      // best ends as the furthest break whose trimmed piece still fits.
      if (AMeasure.Advance(TrimmedRight(QStringView(AText).mid(pos, b - pos))) > AWidth) break;
      best = b;
    }
    if (best >= 0) {
      const QString text = TrimmedRight(QStringView(AText).mid(pos, best - pos)).toString();
      // Kept counts only the shown letters, while pos moves past the trimmed blanks to the break.
      ioLines.push_back({text, ASource + pos, text.size()});
      pos = best;
      continue;
    }
    // Not even the first word fits.
    const auto next = std::upper_bound(breaks.begin(), breaks.end(), pos);
    const qsizetype wordEnd = next == breaks.end() ? AText.size() : *next;
    const QString word = TrimmedRight(QStringView(AText).mid(pos, wordEnd - pos)).toString();
    // A piece of blanks only becomes an empty line.
    if (word.isEmpty()) {
      ioLines.push_back({QString(), ASource + pos, 0});
      pos = wordEnd;
    } else if (AFlags & DT_WORD_ELLIPSIS) {
      // The word is cut with "..." and the rest of it is dropped.
      ioLines.push_back(EndEllipsis(AMeasure, word, ASource + pos, AWidth));
      pos = wordEnd;
    } else if (AFlags & DT_EDITCONTROL) {
      const qsizetype fit = FittingPrefix(AMeasure, word, QString(), AWidth);
      // At least one letter is taken, so the loop always advances even when a single letter is
      // wider than AWidth.
      const qsizetype take =
          fit > 0 ? fit : Boundaries(QTextBoundaryFinder::Grapheme, word).front();
      ioLines.push_back({word.first(take), ASource + pos, take});
      pos += take;
    } else {
      // The whole word goes on its own line and overflows.
      ioLines.push_back({word, ASource + pos, word.size()});
      pos = wordEnd;
    }
  }
}

// Splits at line breaks (CR LF, CR or LF); a break at the very end starts no
// further line.
std::vector<std::pair<qsizetype, QString>> Paragraphs(const QString& AText) {
  std::vector<std::pair<qsizetype, QString>> result;
  qsizetype start = 0;
  qsizetype i = 0;
  while (i < AText.size()) {
    if (AText[i] != u'\r' && AText[i] != u'\n') {
      ++i;
      continue;
    }
    result.emplace_back(start, AText.mid(start, i - start));
    // CR LF counts as one break. Example: "a\r\nb\n" gives (0,"a") and (3,"b").
    i += (AText[i] == u'\r' && i + 1 < AText.size() && AText[i + 1] == u'\n') ? 2 : 1;
    start = i;
  }
  // Empty text still yields one empty paragraph.
  if (start < AText.size() || result.empty()) result.emplace_back(start, AText.mid(start));
  return result;
}

QString BreaksAsBlanks(const QString& AText) {
  QString result;
  result.reserve(AText.size());
  for (qsizetype i = 0; i < AText.size(); ++i) {
    // The CR of a CR LF is skipped, so the pair becomes one blank.
    if (AText[i] == u'\r' && i + 1 < AText.size() && AText[i + 1] == u'\n') continue;
    result += (AText[i] == u'\r' || AText[i] == u'\n') ? QChar(u' ') : AText[i];
  }
  return result;
}

std::vector<TRawLine> BreakLines(const TLineMeasure& AMeasure, const QString& AText, int AWidth,
                                 quint32 AFlags) {
  std::vector<TRawLine> lines;
  if (AFlags & DT_SINGLELINE) {
    // Blanks stand in for line breaks one for one, except CR LF: the
    // underline index must still match, so map positions only when equal.
    const QString text = BreaksAsBlanks(AText);
    // When a CR LF shortened the text, Kept 0 means no letter of the line can be underlined.
    const qsizetype kept = text.size() == AText.size() ? text.size() : 0;
    lines.push_back(ShortenLine(AMeasure, {text, 0, kept}, AWidth, AFlags));
    return lines;
  }
  for (const auto& [source, paragraph] : Paragraphs(AText)) {
    // Without word break each paragraph is one line, shortened by the ellipsis flags if too wide.
    if (AFlags & DT_WORDBREAK)
      WrapParagraph(AMeasure, paragraph, source, AWidth, AFlags, lines);
    else
      lines.push_back(ShortenLine(AMeasure, {paragraph, source, paragraph.size()}, AWidth, AFlags));
  }
  return lines;
}

// Drops lines that would show only partly (edit-control style), marking the
// cut with an ellipsis when asked.
void DropPartialLines(const TLineMeasure& AMeasure, int ALineHeight, const QRect& ARect,
                      quint32 AFlags, std::vector<TRawLine>& ioLines) {
  const qsizetype fitting = std::max<qsizetype>(1, ARect.height() / std::max(1, ALineHeight));
  if (qsizetype(ioLines.size()) <= fitting) return;
  ioLines.resize(fitting);
  if (!(AFlags & DT_END_ELLIPSIS)) return;
  TRawLine& last = ioLines.back();
  const QString marked = last.Text + kEllipsis;
  // "..." is appended if it fits; otherwise the line is cut again from its source letters only.
  if (AMeasure.Advance(marked) <= ARect.width()) {
    last.Text = marked;
  } else {
    // Cutting to Kept first keeps an ellipsis already on the line from being taken for text.
    last = EndEllipsis(AMeasure, last.Text.first(std::min(last.Text.size(), last.Kept)),
                       last.Source, ARect.width());
  }
}

}  // namespace

TTextLayout LayoutText(const TTextMetrics& AMetrics, const QString& AText, const QRect& ARect,
                       quint32 AFlags) {
  TTextLayout layout;
  layout.LineHeight = AMetrics.LineHeight();
  layout.Bounds = QRect(ARect.topLeft(), QSize(0, 0));
  // Empty text gives no lines, zero height, and zero-size bounds at the rectangle's corner.
  if (AText.isEmpty()) return layout;

  const TStrippedText stripped = StripPrefixes(AText, !(AFlags & DT_NOPREFIX));
  const bool expandTabs = AFlags & DT_EXPANDTABS;
  QString text = stripped.Text;
  // Each tab becomes one blank, so letter indices, including the underline, stay valid.
  if (!expandTabs) text.replace(u'\t', u' ');
  const TLineMeasure measure(AMetrics.Metrics(), expandTabs);

  std::vector<TRawLine> lines = BreakLines(measure, text, ARect.width(), AFlags);
  const bool calcOnly = AFlags & DT_CALCRECT;
  // Lines are dropped only when drawing; measuring counts every line.
  if (!calcOnly && !(AFlags & DT_SINGLELINE) && (AFlags & DT_EDITCONTROL))
    DropPartialLines(measure, layout.LineHeight, ARect, AFlags, lines);

  layout.Height = int(lines.size()) * layout.LineHeight;
  int y = ARect.top();
  // Vertical alignment applies only to a single line being drawn; multi-line text starts at the
  // top.
  if ((AFlags & DT_SINGLELINE) && !calcOnly) {
    if (AFlags & DT_VCENTER)
      y = ARect.top() + (ARect.height() - layout.LineHeight) / 2;
    else if (AFlags & DT_BOTTOM)
      y = ARect.top() + ARect.height() - layout.LineHeight;
  }
  QRect bounds;
  for (const TRawLine& raw : lines) {
    TTextLine line;
    line.Text = raw.Text;
    line.Width = measure.Advance(raw.Text);
    int x = ARect.left();
    // In measuring mode every line starts at the rectangle's left.
    if (!calcOnly) {
      if (AFlags & DT_CENTER)
        x += (ARect.width() - line.Width) / 2;
      else if (AFlags & DT_RIGHT)
        x += ARect.width() - line.Width;
    }
    line.Origin = QPoint(x, y);
    // A line underlines only a letter among its kept source letters, never a dot of an added
    // ellipsis or a cut-away letter.
    const qsizetype at = stripped.Underline - raw.Source;
    if (stripped.Underline >= 0 && at >= 0 && at < raw.Kept) line.Underline = int(at);
    // Width at least 1, so empty lines still enter the union and count in its height.
    bounds |= QRect(x, y, std::max(1, line.Width), layout.LineHeight);
    y += layout.LineHeight;
    layout.Lines.push_back(std::move(line));
  }
  if (!layout.Lines.empty()) {
    // Empty lines count in height but not in width.
    int widest = 0;
    for (const TTextLine& line : layout.Lines) widest = std::max(widest, line.Width);
    // When every line is empty the bounds keep their height and get width 0.
    if (widest == 0) bounds.setWidth(0);
    layout.Bounds = bounds;
  }
  return layout;
}

QRect MeasureText(const TTextMetrics& AMetrics, const QString& AText, const QRect& ARect,
                  quint32 AFlags) {
  // The result is anchored at the rectangle's corner: widest line by line count times line height,
  // whatever the alignment.
  const TTextLayout layout = LayoutText(AMetrics, AText, ARect, AFlags | DT_CALCRECT);
  int widest = 0;
  for (const TTextLine& line : layout.Lines) widest = std::max(widest, line.Width);
  return QRect(ARect.topLeft(), QSize(widest, layout.Height));
}

namespace {

void DrawLine(QPainter& APainter, const TTextMetrics& ATextMetrics, const TLineMeasure& AMeasure,
              const TTextLine& ALine) {
  const QFontMetrics& metrics = ATextMetrics.Metrics();
  // Pieces are drawn on a baseline one ascent below the line's top.
  const int baseline = ALine.Origin.y() + ATextMetrics.Ascent();
  qsizetype start = 0;
  int x = 0;
  for (;;) {
    const qsizetype tab = AMeasure.ExpandTabs() ? ALine.Text.indexOf(u'\t', start) : -1;
    const QString piece = ALine.Text.mid(start, tab < 0 ? -1 : tab - start);
    APainter.drawText(QPoint(ALine.Origin.x() + x, baseline), piece);
    if (tab < 0) break;
    // The same stop rule as Advance, so the drawn pieces and the underline position agree.
    x = (x + metrics.horizontalAdvance(piece)) / AMeasure.TabWidth() * AMeasure.TabWidth() +
        AMeasure.TabWidth();
    start = tab + 1;
  }
  if (ALine.Underline < 0) return;
  const int left = AMeasure.Advance(QStringView(ALine.Text).first(ALine.Underline));
  // The underline spans from the advance before the letter to the advance after it, at least 1
  // pixel wide and 1 thick.
  const int right = AMeasure.Advance(QStringView(ALine.Text).first(ALine.Underline + 1));
  const int thickness = std::max(1, metrics.lineWidth());
  APainter.fillRect(QRect(ALine.Origin.x() + left, baseline + metrics.underlinePos(),
                          std::max(1, right - left), thickness),
                    APainter.pen().color());
}

// The rectangle, widened around every line that lies in it whole (or that is
// the only line) by the ink that may reach past its line box.
QRegion TextClip(const TTextLayout& ALayout, const QRect& ARect, int AOverhang) {
  QRegion clip(ARect);
  // A single line is always widened, even when it lies outside the rectangle.
  const bool single = ALayout.Lines.size() == 1;
  for (const TTextLine& line : ALayout.Lines) {
    const int top = line.Origin.y();
    const int bottom = top + ALayout.LineHeight;
    // QRect's bottom is inclusive, hence the plus one when checking that a line lies inside whole.
    if (single || (top >= ARect.top() && bottom <= ARect.bottom() + 1))
      clip += QRect(ARect.left() - AOverhang, top - AOverhang, ARect.width() + 2 * AOverhang,
                    bottom - top + 2 * AOverhang);
  }
  return clip;
}

}  // namespace

int DrawFormattedText(QPainter& APainter, const QString& AText, QRect& ioRect, quint32 AFlags) {
  const TTextMetrics metrics(APainter.font(), APainter.device());
  // Measuring mode draws nothing: the rectangle becomes the measured one and its height is
  // returned.
  if (AFlags & DT_CALCRECT) {
    ioRect = MeasureText(metrics, AText, ioRect, AFlags);
    return ioRect.height();
  }
  const TTextLayout layout = LayoutText(metrics, AText, ioRect, AFlags);
  const TLineMeasure measure(metrics.Metrics(), AFlags & DT_EXPANDTABS);
  // Saving and restoring keeps the clip from reaching the caller's painter state.
  APainter.save();
  if (!(AFlags & DT_NOCLIP))
    APainter.setClipRegion(TextClip(layout, ioRect, metrics.Overhang()), Qt::IntersectClip);
  for (const TTextLine& line : layout.Lines) DrawLine(APainter, metrics, measure, line);
  APainter.restore();
  // The height of all laid-out lines, whether or not clipping hid some.
  return layout.Height;
}
