/*
 * Checks LayoutText, MeasureText and DrawFormattedText under sets of DT_ flags. The cases cover
 * wrapping at blanks and inside long words, ellipsis styles, & prefix underlines, vertical
 * placement of single lines, tab stops and dropping a partly visible last line. Most tests use
 * TTextMetrics built from TahomaPixels(11) and read back the lines, each with its text, width,
 * origin and underline index. The first test ties the three functions together: measuring with
 * DT_CALCRECT, drawing, and the layout's Bounds must agree on one rectangle, and the drawn ink
 * must stay inside it.
 */
#include <gtest/gtest.h>

#include <QPainter>

#include "widget_fixtures.h"
#include "widgets/text/text_layout.h"

namespace {

TTextMetrics Metrics() {
  return TTextMetrics(TahomaPixels(11));
}

// Collects each line's text in order, so a whole layout can be compared with a list.
QStringList LineTexts(const TTextLayout& ALayout) {
  QStringList texts;
  for (const TTextLine& line : ALayout.Lines) texts << line.Text;
  return texts;
}

}  // namespace

TEST(TextLayout, MeasuringAndDrawingGiveTheSameRectangle) {
  const QString texts[] = {QStringLiteral("Scan"), QStringLiteral("Clean the &temporary files now"),
                           QStringLiteral("one\ntwo lines\r\nthree"), QStringLiteral("tab\there")};
  // The sets cover left, centred and right alignment, single lines with vertical placement,
  // ellipsis, tab and prefix flags, plus one raw value. Every text is tried with every set.
  const quint32 flagSets[] = {
      DT_LEFT,
      DT_CENTER | DT_WORDBREAK,
      DT_RIGHT | DT_WORDBREAK | DT_EDITCONTROL,
      DT_SINGLELINE | DT_VCENTER | DT_CENTER,
      DT_SINGLELINE | DT_BOTTOM | DT_RIGHT | DT_END_ELLIPSIS,
      DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX,
      0x4A050,
  };
  const QRect area(7, 5, 90, 200);
  for (const QString& text : texts) {
    for (quint32 flags : flagSets) {
      SCOPED_TRACE(QStringLiteral("%1 / %2").arg(text).arg(flags, 0, 16).toStdString());
      QImage image(120, 220, QImage::Format_RGB32);
      image.fill(Qt::white);
      QPainter painter(&image);
      painter.setFont(TahomaPixels(11));
      QRect measured = area;
      const int measuredHeight = DrawFormattedText(painter, text, measured, flags | DT_CALCRECT);
      QRect drawn = area;
      const int drawnHeight = DrawFormattedText(painter, text, drawn, flags);
      painter.end();
      // The layout is built with the image that was drawn on, so its measurements match the
      // painter's.
      const TTextLayout layout =
          LayoutText(TTextMetrics(TahomaPixels(11), &image), text, area, flags);

      EXPECT_EQ(measuredHeight, drawnHeight);
      EXPECT_EQ(measured.topLeft(), area.topLeft());
      EXPECT_EQ(measured.size(), layout.Bounds.size());
      EXPECT_GT(measured.width(), 0);
      // The ink stays inside the laid-out lines (a pixel of overhang allowed).
      const QRect ink = InkBounds(image, Qt::white);
      EXPECT_TRUE(layout.Bounds.adjusted(-1, -1, 1, 1).contains(ink))
          << "ink " << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
      // Only with left and top placement must the bounds start exactly at the area's corner;
      // centred, right-aligned or lowered text may start further in.
      if (!(flags & (DT_CENTER | DT_RIGHT | DT_VCENTER | DT_BOTTOM))) {
        EXPECT_EQ(layout.Bounds.topLeft(), area.topLeft());
      }
    }
  }
}

TEST(TextLayout, WordBreakWrapsAtBlanksAndTreatsLongWordsByFlag) {
  const TTextMetrics metrics = Metrics();
  // Two pixels wider than "alpha beta", so those two words share a line and gamma wraps.
  const int width = metrics.Metrics().horizontalAdvance(QStringLiteral("alpha beta")) + 2;
  const QRect area(0, 0, width, 500);
  EXPECT_EQ(LineTexts(LayoutText(metrics, QStringLiteral("alpha beta gamma"), area, DT_WORDBREAK)),
            QStringList({"alpha beta", "gamma"}));

  const QString longWord = QStringLiteral("Supercalifragilisticexpialidocious");
  // Plain word break keeps an over-long word whole on its own line. DT_EDITCONTROL breaks it into
  // pieces that each fit and join back to the word. Adding DT_WORD_ELLIPSIS instead cuts it to one
  // fitting line ending in three dots.
  struct {
    quint32 flags;
    const char* expectation;
  } cases[] = {{DT_WORDBREAK, "whole"},
               {DT_WORDBREAK | DT_EDITCONTROL, "broken"},
               {DT_WORDBREAK | DT_EDITCONTROL | DT_WORD_ELLIPSIS, "ellipsis"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expectation);
    const TTextLayout layout = LayoutText(metrics, "ab " + longWord, area, c.flags);
    ASSERT_GE(layout.Lines.size(), 2u);
    EXPECT_EQ(layout.Lines[0].Text, "ab");
    const QString expectation = QString::fromLatin1(c.expectation);
    if (expectation == "whole") {
      EXPECT_EQ(layout.Lines[1].Text, longWord);
    } else if (expectation == "broken") {
      QString joined;
      for (size_t i = 1; i < layout.Lines.size(); ++i) {
        EXPECT_LE(layout.Lines[i].Width, width);
        joined += layout.Lines[i].Text;
      }
      EXPECT_EQ(joined, longWord);
      EXPECT_GT(layout.Lines.size(), 2u);
    } else {
      ASSERT_EQ(layout.Lines.size(), 2u);
      EXPECT_TRUE(layout.Lines[1].Text.endsWith("..."));
      EXPECT_TRUE(longWord.startsWith(layout.Lines[1].Text.chopped(3)));
      EXPECT_LE(layout.Lines[1].Width, width);
    }
  }
}

TEST(TextLayout, CjkTextWrapsWithoutBlanks) {
  const TTextMetrics metrics(QFont(QStringLiteral("WenQuanYi Micro Hei"), 12));
  const QString text = QString::fromUtf8("临时文件已经全部清理完毕请重新扫描");
  // A third of the full width forces at least three lines; with no blanks to break at, the breaks
  // must fall between characters.
  const int width = metrics.Metrics().horizontalAdvance(text) / 3;
  const TTextLayout layout = LayoutText(metrics, text, QRect(0, 0, width, 500), DT_WORDBREAK);
  EXPECT_GE(layout.Lines.size(), 3u);
  for (const TTextLine& line : layout.Lines) EXPECT_LE(line.Width, width);
}

TEST(TextLayout, EllipsisFlagsShortenALineThatDoesNotFit) {
  const TTextMetrics metrics = Metrics();
  const QString path = QStringLiteral("/home/someone/.cache/thumbnails/large/picture-file.png");
  // Wide enough for the shortened form with four pixels to spare, but not for the whole path.
  const int width = metrics.Metrics().horizontalAdvance(QStringLiteral("/home/.../picture-file.png")) + 4;
  const QRect area(0, 0, width, 20);
  // With no ellipsis flag the path is shown whole and may overflow, so its width is not checked.
  // End and word ellipsis keep the start. Path ellipsis keeps the last part after three dots, and
  // it prevails when all three flags are set.
  struct {
    quint32 flags;
    QString start;
    QString end;
  } cases[] = {
      {DT_SINGLELINE, path, path},
      {DT_SINGLELINE | DT_END_ELLIPSIS, QStringLiteral("/home/"), QStringLiteral("...")},
      {DT_SINGLELINE | DT_WORD_ELLIPSIS, QStringLiteral("/home/"), QStringLiteral("...")},
      {DT_SINGLELINE | DT_PATH_ELLIPSIS, QStringLiteral("/home/"),
       QStringLiteral(".../picture-file.png")},
      // Path first, then the end, as with the flags of a caption.
      {DT_SINGLELINE | DT_PATH_ELLIPSIS | DT_END_ELLIPSIS | DT_WORD_ELLIPSIS,
       QStringLiteral("/home/"), QStringLiteral(".../picture-file.png")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flags);
    const TTextLayout layout = LayoutText(metrics, path, area, c.flags);
    ASSERT_EQ(layout.Lines.size(), 1u);
    const QString shown = layout.Lines[0].Text;
    EXPECT_TRUE(shown.startsWith(c.start)) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(c.end)) << shown.toStdString();
    if (c.flags != DT_SINGLELINE) {
      EXPECT_LE(layout.Lines[0].Width, width);
    }
  }
  // A path too narrow even for its last part still ends shortened.
  const TTextLayout tight = LayoutText(metrics, path, QRect(0, 0, 40, 20),
                                       DT_SINGLELINE | DT_PATH_ELLIPSIS | DT_END_ELLIPSIS);
  // At 40 pixels even ".../picture-file.png" is too wide, yet the line still fits and ends in
  // dots.
  EXPECT_LE(tight.Lines[0].Width, 40);
  EXPECT_TRUE(tight.Lines[0].Text.endsWith("..."));
}

// Underline is the index of the marked letter in the shown text, or -1 for none. In "Salt &&
// &Pepper" the doubled & becomes one literal &, leaving P at index 7. DT_NOPREFIX keeps the & as
// text.
TEST(TextLayout, PrefixMarksUnderlineUnlessSwitchedOff) {
  const TTextMetrics metrics = Metrics();
  const QRect area(0, 0, 300, 20);
  struct {
    QString text;
    quint32 flags;
    QString shown;
    int underline;
  } cases[] = {
      {QStringLiteral("&Scan"), DT_SINGLELINE, QStringLiteral("Scan"), 0},
      {QStringLiteral("Sc&an"), DT_SINGLELINE, QStringLiteral("Scan"), 2},
      {QStringLiteral("Salt && &Pepper"), DT_SINGLELINE, QStringLiteral("Salt & Pepper"), 7},
      {QStringLiteral("A&&B"), DT_SINGLELINE, QStringLiteral("A&B"), -1},
      {QStringLiteral("&Scan"), DT_SINGLELINE | DT_NOPREFIX, QStringLiteral("&Scan"), -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    const TTextLayout layout = LayoutText(metrics, c.text, area, c.flags);
    ASSERT_EQ(layout.Lines.size(), 1u);
    EXPECT_EQ(layout.Lines[0].Text, c.shown);
    EXPECT_EQ(layout.Lines[0].Underline, c.underline);
  }
  // The underline follows its letter onto a wrapped line.
  const TTextLayout wrapped =
      LayoutText(metrics, QStringLiteral("first second &third"),
                 QRect(0, 0, metrics.Metrics().horizontalAdvance(QStringLiteral("first second")) + 2, 100),
                 DT_WORDBREAK);
  ASSERT_EQ(wrapped.Lines.size(), 2u);
  EXPECT_EQ(wrapped.Lines[1].Text, "third");
  // The index counts from the start of its line, so "third" on the second line has its underline
  // at 0.
  EXPECT_EQ(wrapped.Lines[1].Underline, 0);
}

TEST(TextLayout, EditControlDropsAPartlyVisibleLastLine) {
  const TTextMetrics metrics = Metrics();
  const QString text = QStringLiteral("aa aa bb bb cc cc");
  const int width = metrics.Metrics().horizontalAdvance(QStringLiteral("aa aa")) + 2;
  // The area is two and a half lines tall. Without DT_EDITCONTROL the third line is kept though
  // cut off; with it only whole lines stay, and Height is exactly two lines.
  const QRect area(0, 0, width, metrics.LineHeight() * 2 + metrics.LineHeight() / 2);
  const TTextLayout clipped = LayoutText(metrics, text, area, DT_WORDBREAK);
  EXPECT_EQ(clipped.Lines.size(), 3u);  // the third shows in part
  const TTextLayout edit = LayoutText(metrics, text, area, DT_WORDBREAK | DT_EDITCONTROL);
  EXPECT_EQ(LineTexts(edit), QStringList({"aa aa", "bb bb"}));
  EXPECT_EQ(edit.Height, 2 * metrics.LineHeight());
  const TTextLayout marked =
      LayoutText(metrics, text, area, DT_WORDBREAK | DT_EDITCONTROL | DT_END_ELLIPSIS);
  ASSERT_EQ(marked.Lines.size(), 2u);
  // DT_END_ELLIPSIS marks the last kept line with dots to show that text was dropped, and the line
  // still fits the width.
  EXPECT_TRUE(marked.Lines[1].Text.endsWith("...")) << marked.Lines[1].Text.toStdString();
  EXPECT_LE(marked.Lines[1].Width, width);
  // A measurement is not limited by the rectangle's height.
  EXPECT_EQ(MeasureText(metrics, text, area, DT_WORDBREAK | DT_EDITCONTROL).height(),
            3 * metrics.LineHeight());
}

TEST(TextLayout, SingleLinePlacementAndBreaks) {
  const TTextMetrics metrics = Metrics();
  // The area is 41 high from y 20. Centring puts the line at 20 + (41 - lineHeight) / 2, for
  // example 34 for a 13-pixel line, and bottom alignment puts it at 61 - lineHeight.
  const QRect area(10, 20, 200, 41);
  const int lineHeight = metrics.LineHeight();
  struct {
    quint32 flags;
    int top;
  } cases[] = {{DT_SINGLELINE, 20},
               {DT_SINGLELINE | DT_VCENTER, 20 + (41 - lineHeight) / 2},
               {DT_SINGLELINE | DT_BOTTOM, 61 - lineHeight},
               // Vertical flags place single lines only.
               {DT_VCENTER, 20},
               {DT_BOTTOM | DT_WORDBREAK, 20}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flags);
    const TTextLayout layout = LayoutText(metrics, QStringLiteral("Hi"), area, c.flags);
    EXPECT_EQ(layout.Lines.front().Origin.y(), c.top);
  }
  const TTextLayout single =
      LayoutText(metrics, QStringLiteral("a\r\nb\nc"), area, DT_SINGLELINE | DT_WORDBREAK);
  // DT_SINGLELINE turns each break into a space, with \r\n counted as one break. Without it, an
  // empty line between two breaks is kept, but a trailing break adds no line.
  EXPECT_EQ(LineTexts(single), QStringList({"a b c"}));
  EXPECT_EQ(LineTexts(LayoutText(metrics, QStringLiteral("a\r\n\nb\n"), area, 0)),
            QStringList({"a", "", "b"}));
  // Empty text gives no lines and a zero-size rectangle at the area's corner.
  EXPECT_TRUE(LayoutText(metrics, QString(), area, 0).Lines.empty());
  EXPECT_EQ(MeasureText(metrics, QString(), area, 0), QRect(area.topLeft(), QSize(0, 0)));
}

TEST(TextLayout, TabsExpandToStopsOfEightAverageCharacters) {
  const TTextMetrics metrics = Metrics();
  // Tab stops fall every eight average character widths. After the short "a" the tab reaches the
  // first stop, so "b" starts there and the line's width is the stop plus b's advance. Without
  // DT_EXPANDTABS the tab is shown as a space.
  const int stop = 8 * metrics.Metrics().averageCharWidth();
  const QRect area(0, 0, 500, 20);
  const TTextLayout expanded = LayoutText(metrics, QStringLiteral("a\tb"), area, DT_EXPANDTABS);
  EXPECT_EQ(expanded.Lines[0].Width, stop + metrics.Metrics().horizontalAdvance(QStringLiteral("b")));
  const TTextLayout plain = LayoutText(metrics, QStringLiteral("a\tb"), area, 0);
  EXPECT_EQ(plain.Lines[0].Text, "a b");
}
