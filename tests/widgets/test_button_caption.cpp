/*
 * Tests where a button caption lands. The first test runs every alignment, single-line and
 * wrapped, with margins 0 and 4, through LayoutCaption and then LayoutText, and ExpectPlaced
 * checks each axis of the bounds. The other tests build a real TZunImageButton in a TTestWindow:
 * one checks a shortened bottom-right caption by its painted ink, the other checks auto-sizing
 * against the measured text width. Every expected number follows the metrics of an 11-pixel
 * Tahoma.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "widget_fixtures.h"
#include "widgets/text/caption_flags.h"
#include "widgets/text/caption_layout.h"
#include "widgets/controls/image_button.h"
#include "widgets/text/text_layout.h"
#include "widgets/text/zun_alignment.h"

namespace {

const QSize kButton(120, 60);
// The offset a custom alignment starts from, x then y.
const QPoint kTextPos(13, 9);

// Where a caption lands: the laid-out lines of the caption placement.
QRect CaptionBounds(const QString& AText, TZunAlignment AAlignment, quint32 AFlags, int AMargins) {
  const TTextMetrics metrics(TahomaPixels(11));
  // Placement first picks the rect and flags. LayoutText then breaks the text into that rect, and
  // Bounds covers the laid-out lines.
  const TCaptionPlacement placement =
      LayoutCaption(metrics, AText, {kButton, AAlignment, kTextPos, AMargins, AFlags});
  return LayoutText(metrics, AText, placement.Rect, placement.Flags).Bounds;
}

void ExpectPlaced(TAxisPlace APlace, int AStart, int ASize, int AArea, int ACustom, int AMargins) {
  switch (APlace) {
    case TAxisPlace::Start:
      EXPECT_EQ(AStart, AMargins);
      break;
    case TAxisPlace::Middle:
      // Centred to within one pixel, doubled to avoid halving an odd sum: a 60-wide caption in a
      // 120-wide area must start at 30 (2 * 30 + 60 = 120), and 29 or 31 would also pass.
      EXPECT_LE(std::abs(2 * AStart + ASize - AArea), 1) << AStart << " + " << ASize;
      break;
    case TAxisPlace::End:
      EXPECT_EQ(AStart + ASize, AArea - AMargins);
      break;
    case TAxisPlace::Custom:
      // A custom start never sits inside the margin. With kTextPos (13, 9) and margins of at most
      // 4, the custom value wins on both axes.
      EXPECT_EQ(AStart, std::max(ACustom, AMargins));
      break;
  }
}

}  // namespace

TEST(ButtonCaption, EveryAlignmentPlacesSingleAndMultiLineCaptions) {
  const QString single = QStringLiteral("Scan files");
  const QString multi = QStringLiteral("Scan the temporary files of every program");
  // The single caption has wrapping turned off. The default flags wrap, which the multi-line
  // checks rely on.
  const quint32 singleFlags = WithWordWrap(kDefaultCaptionFlags, false);
  const quint32 multiFlags = kDefaultCaptionFlags;
  const int lineHeight = TTextMetrics(TahomaPixels(11)).LineHeight();
  for (int margins : {0, 4}) {
    // Walks the alignment values as integers from zalTopLeft to zalCustomRight, covering each
    // value between them.
    for (int a = zalTopLeft; a <= zalCustomRight; ++a) {
      const auto alignment = TZunAlignment(a);
      for (bool wrap : {false, true}) {
        SCOPED_TRACE(testing::Message() << "alignment " << a << (wrap ? " multi" : " single")
                                        << " margins " << margins);
        const QRect bounds = CaptionBounds(wrap ? multi : single, alignment,
                                           wrap ? multiFlags : singleFlags, margins);
        if (wrap) {
          EXPECT_GE(bounds.height(), 2 * lineHeight);
          // A wrapped caption must be a whole number of lines tall.
          EXPECT_EQ(bounds.height() % lineHeight, 0);
        } else {
          EXPECT_EQ(bounds.height(), lineHeight);
        }
        ExpectPlaced(HorizontalPlace(alignment), bounds.left(), bounds.width(), kButton.width(),
                     kTextPos.x(), margins);
        ExpectPlaced(VerticalPlace(alignment), bounds.top(), bounds.height(), kButton.height(),
                     kTextPos.y(), margins);
      }
    }
  }
}

TEST(ButtonCaption, SingleLineBottomRightSitsInTheCornerShortened) {
  TTestWindow window;
  auto* button = new TZunImageButton(window.get());
  button->setGeometry(10, 10, 80, 30);
  button->SetPictureNormal(SolidPicture(QSize(80, 30), Qt::white));
  button->SetFont(TahomaFont(11));
  button->SetWordWrap(false);
  button->SetTextAlignment(zalBottomRight);
  button->SetCaption(QStringLiteral("Clean every temporary file now"));
  ASSERT_TRUE(window.Show());
  const QRect ink = InkBounds(button->grab().toImage(), Qt::white);
  const int lineHeight = TTextMetrics(TahomaPixels(11)).LineHeight();
  // The ink must lie in the last line's band at the bottom, and its right edge within 76..79 of
  // the 80-pixel width.
  EXPECT_GE(ink.top(), 30 - lineHeight);
  EXPECT_GE(ink.bottom(), 30 - lineHeight / 2);
  EXPECT_GE(ink.right(), 76);  // the ellipsis' last dot ends near the edge
  EXPECT_LE(ink.right(), 79);
  // The caption is laid out again with the button's own flags to read the shortened text itself.
  const TTextLayout layout = LayoutText(TTextMetrics(TahomaPixels(11), button), button->Caption(),
                                        QRect(0, 0, 80, 30), button->TextDrawFlags());
  ASSERT_EQ(layout.Lines.size(), 1u);
  EXPECT_TRUE(layout.Lines[0].Text.endsWith("..."));
}

TEST(ButtonCaption, AutoSizeFollowsTheCaptionWithinItsBounds) {
  TTestWindow window;
  auto* button = new TZunImageButton(window.get());
  button->SetFont(TahomaFont(11));
  button->SetCaption(QStringLiteral("Scan"));
  button->SetAutoSize(true);
  const TTextMetrics metrics(TahomaPixels(11), button);
  // The auto-size adds 2 pixels to the text width and to the line height.
  const QSize scan(metrics.Metrics().horizontalAdvance(QStringLiteral("Scan")) + 2, metrics.LineHeight() + 2);
  EXPECT_EQ(button->size(), scan);
  // Sizing again does not creep, and a shorter caption shrinks the button.
  button->SetTextMargins(3);
  button->SetTextMargins(0);
  EXPECT_EQ(button->size(), scan);
  button->SetCaption(QStringLiteral("Go"));
  EXPECT_LT(button->width(), scan.width());
  button->SetTextMargins(4);
  // Margins count on both sides: a margin of 4 adds 8 to the width of "Go", plus the 2.
  EXPECT_EQ(button->width(), metrics.Metrics().horizontalAdvance(QStringLiteral("Go")) + 8 + 2);

  button->SetTextMargins(0);
  button->SetCaption(QStringLiteral("Clean the temporary files of every program you use"));
  // A maximum width smaller than the long caption forces it to wrap.
  button->SetAutoSizeMaxWidth(100);
  EXPECT_LE(button->width(), 100);
  EXPECT_GE(button->height(), 2 * metrics.LineHeight());  // wrapped
  // The maximum height caps the button even though the wrapped text needs more.
  button->SetAutoSizeMaxHeight(20);
  EXPECT_LE(button->height(), 20);
  // The caption fits the size it was given: nothing is cut but the height.
  const TTextLayout layout = LayoutText(metrics, button->Caption(),
                                        QRect(0, 0, button->width(), 500), button->TextDrawFlags());
  for (const TTextLine& line : layout.Lines)
    EXPECT_FALSE(line.Text.endsWith("...")) << line.Text.toStdString();
}
