/*
 * Paints the button in layers: the fill unless transparent, the state picture, an optional border
 * and focus mark, and then the caption. When AutoSize is on it sizes the button to its caption.
 * Text setters rebuild the stored draw flags, repaint and size the button again. The caption is
 * laid out from the shared caption parameters and shifted while the mouse is down, and a click
 * opens URL through UrlOpener.
 */
#include "widgets/controls/custom_button.h"

#include <QPainter>
#include <QScreen>
#include <algorithm>

#include "widgets/controls/auto_size_bounds.h"
#include "widgets/text/picture_placement.h"
#include "widgets/text/text_layout.h"
#include "widgets/text/zun_alignment.h"

TZunCustomButton::TZunCustomButton(QWidget* AParent) : TZunPushControl(AParent) {
  // Not opaque: a transparent button paints over what the window has already
  // painted beneath it (its parent and the siblings below it), as a label does.
  SetTransparent(true);
}

void TZunCustomButton::SetTextTrimming(TZunTextTrimmingType AValue) {
  if (AValue == FTextTrimming) return;
  FTextTrimming = AValue;
  FTextDrawFlags = WithTextTrimming(FTextDrawFlags, AValue);
  update();
  RunAutoSize();
}

void TZunCustomButton::SetWordWrap(bool AValue) {
  if (AValue == WordWrap()) return;
  FTextDrawFlags = WithWordWrap(FTextDrawFlags, AValue);
  update();
  RunAutoSize();
}

void TZunCustomButton::PaintPicture(QPainter& APainter, const QImage& APicture) {
  if (APicture.isNull() || APicture.width() <= 0) return;
  const int margins = FPictureMargins;
  // A stretched picture fills the button, inset by the margins on every side. The far corner
  // subtracts 1 because QRect's bottom-right is inclusive: for width 100 and margins 4, x runs
  // from 4 to 95.
  if (Stretch()) {
    APainter.drawImage(
        QRect(QPoint(margins, margins), QPoint(width() - margins - 1, height() - margins - 1)),
        APicture);
    return;
  }
  QPoint at =
      PicturePosition(FPictureAlignment, size(), APicture.size(), QPoint(PictureX(), PictureY()));
  // Alignment may put the picture closer to the top or left edge than the margin. These lines push
  // it back; the right and bottom edges are not held.
  at.setX(std::max(at.x(), margins));
  at.setY(std::max(at.y(), margins));
  APainter.drawImage(at, APicture);
}

TCaptionParams TZunCustomButton::CaptionParams() const {
  return {size(), FTextAlignment, QPoint(TextX(), TextY()), FTextMargins, FTextDrawFlags};
}

void TZunCustomButton::PaintCaption(QPainter& APainter, const QString& AText) {
  if (AText.isEmpty()) return;
  const TZunFont font = CurrentFont();
  APainter.save();
  APainter.setFont(font.Font);
  APainter.setPen(font.Color);
  const TTextMetrics metrics(font.Font, APainter.device());
  const TCaptionPlacement placement = LayoutCaption(metrics, AText, CaptionParams());
  QRect rect = IsMouseDown() ? PressedCaptionRect(placement.Rect) : placement.Rect;
  DrawFormattedText(APainter, AText, rect, placement.Flags);
  APainter.restore();
}

void TZunCustomButton::paintEvent(QPaintEvent*) {
  QPainter canvas(this);
  if (!Transparent()) canvas.fillRect(rect(), Color());
  PaintPicture(canvas, GetCurrentPicture());
  if (DrawBorder()) PaintBorder(canvas);
  if (DrawFocused() && hasFocus() && TabStop()) PaintFocus(canvas);
  PaintCaption(canvas, Caption());
}

void TZunCustomButton::ClickAction() {
  OpenLinkAddress(FURL, UrlOpener);
}

void TZunCustomButton::RunAutoSize() {
  if (!FAutoSize) return;
  // The size follows from the caption alone: the current size plays no part,
  // so sizing again gives the same result and a shorter caption shrinks the
  // button.
  const TTextMetrics metrics(font(), this);
  const int margins = FTextMargins;
  // A custom horizontal alignment uses TextX as the left offset, never less than the margin. Other
  // alignments start at the margin.
  const int left =
      std::max(margins, HorizontalPlace(FTextAlignment) == TAxisPlace::Custom ? TextX() : 0);
  const int top =
      std::max(margins, VerticalPlace(FTextAlignment) == TAxisPlace::Custom ? TextY() : 0);
  const QSize screenSize = screen() ? screen()->size() : QSize(65535, 65535);
  // A bound above 2 leaves 2 pixels for the size added at the end; otherwise the screen limits the
  // measuring. For example, max width 200 with margin 4 measures the text in 198-4-4 = 190 pixels
  // and clamps the width to 198, so the button is at most 200 wide.
  const int boundWidth = FAutoSizeMaxWidth > 2 ? FAutoSizeMaxWidth - 2 : screenSize.width();
  const int boundHeight = FAutoSizeMaxHeight > 2 ? FAutoSizeMaxHeight - 2 : screenSize.height();
  const QRect bounds(0, 0, boundWidth - left - margins, boundHeight - top - margins);
  const QRect text = MeasureText(metrics, Caption(), bounds, FTextDrawFlags);
  const int w = ClampToAutoSizeMax(left + text.width() + margins, FAutoSizeMaxWidth);
  const int h = ClampToAutoSizeMax(top + text.height() + margins, FAutoSizeMaxHeight);
  resize(w + 2, h + 2);
}
