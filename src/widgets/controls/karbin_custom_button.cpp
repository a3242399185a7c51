/*
 * Paints the installer's picture button off screen on every paint: the colour fill or parent
 * backdrop, the state picture with an optional colour key, the border, the dotted focus frame and
 * the caption, then copies the whole image to the widget. Its own alignment values are turned into
 * the common alignment type before picture and caption are placed.
 */
#include "widgets/controls/karbin_custom_button.h"

#include <QPainter>

#include "widgets/controls/backdrop.h"
#include "widgets/text/caption_layout.h"
#include "widgets/text/picture_placement.h"
#include "widgets/text/text_layout.h"

namespace karbin {

namespace {

// The same placement in the kit's common alignment type.
TZunAlignment Common(TZunAlign AAlign) {
  static constexpr TZunAlignment kCustom[] = {zalTopCustom,  zalMiddleCustom, zalBottomCustom,
                                              zalCustomLeft, zalCustomCenter, zalCustomRight,
                                              zalCustom};
  // The nine fixed placements are cast by number; a custom one indexes kCustom from CustomTop, so
  // ZunAlign_CustomLeft (12) gives index 3, zalCustomLeft.
  if (AAlign <= ZunAlign_BottomRight) return TZunAlignment(int(AAlign));
  return kCustom[AAlign - ZunAlign_CustomTop];
}

// Pixels of the colour AKey in ioComposed take the pixel of ABackground
// at the same place (both of one 32-bit format and size).
void KeyOut(QImage& ioComposed, const QImage& ABackground, QRgb AKey) {
  // Whole 32-bit values are compared; QColor::rgb() is opaque, so only fully opaque key pixels
  // match.
  for (int y = 0; y < ioComposed.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(ioComposed.scanLine(y));
    const auto* background = reinterpret_cast<const QRgb*>(ABackground.constScanLine(y));
    for (int x = 0; x < ioComposed.width(); ++x)
      if (line[x] == AKey) line[x] = background[x];
  }
}

}  // namespace

TZunCustomButton::TZunCustomButton(QWidget* AParent) : TZunPushControl(AParent) {
  SetFontMouseHover(Font());
  SetFontMouseDown(Font());
  SetFontDisabled(Font());
  SetTabStop(true);
  // Every paint copies a full-size image over the widget, so Qt need not erase it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TZunCustomButton::PaintPicture(QImage& ioCanvas) const {
  const QImage& picture = CurrentStatePicture();
  if (picture.isNull()) return;
  if (!FTransparentColor) {
    DrawPicture(ioCanvas, picture);
    return;
  }
  // The keyed-out pixels keep the background, so it is drawn over a copy.
  QImage composed = ioCanvas.copy();
  DrawPicture(composed, picture);
  KeyOut(composed, ioCanvas, FTransparentColorValue.rgb());
  ioCanvas = composed;
}

void TZunCustomButton::DrawPicture(QImage& ioCanvas, const QImage& APicture) const {
  QPainter painter(&ioCanvas);
  const QPoint at = PicturePosition(Common(FPictureAlign), size(), APicture.size(),
                                    QPoint(PictureX(), PictureY()));
  // With Stretch the target runs from the position to the last pixel inclusive: at (10,5) on a
  // 100x40 button the picture fills 90x35.
  if (Stretch())
    painter.drawImage(QRect(at, QPoint(width() - 1, height() - 1)), APicture);
  else
    painter.drawImage(at, APicture);
}

void TZunCustomButton::PaintCaption(QPainter& APainter) const {
  const QString caption = Caption();
  // A caption of blanks only draws nothing.
  if (caption.trimmed().isEmpty()) return;
  const TZunFont font = CurrentFont();
  const quint32 flags =
      DT_EXPANDTABS | DT_WORDBREAK | (FMultiLines ? DT_EDITCONTROL : DT_SINGLELINE);
  const TCaptionPlacement placement =
      LayoutCaption(TTextMetrics(font.Font, APainter.device()), caption,
                    {size(), Common(FTextAlign), QPoint(TextX(), TextY()), 0, flags});
  // A press moves the whole caption, right and bottom edges included; a
  // custom placement stays put.
  QRect rect = placement.Rect;
  const bool custom = FTextAlign > ZunAlign_BottomRight;
  // The one-pixel press offset applies only while enabled.
  if (isEnabled() && IsMouseDown() && !custom) rect.translate(1, 1);
  APainter.save();
  APainter.setFont(font.Font);
  APainter.setPen(font.Color);
  DrawFormattedText(APainter, caption, rect, placement.Flags);
  if (!isEnabled() && FShowDisabledShadow) {
    QRect shadow = rect.translated(1, 1);
    APainter.setPen(QColor(128, 128, 128));
    DrawFormattedText(APainter, caption, shadow, placement.Flags);
  }
  APainter.restore();
}

void TZunCustomButton::paintEvent(QPaintEvent*) {
  const qreal ratio = devicePixelRatioF();
  // The canvas is in device pixels: a 100x40 button at ratio 2 gives a 200x80 image, painted in
  // widget coordinates.
  QImage canvas(size() * ratio, QImage::Format_ARGB32_Premultiplied);
  canvas.setDevicePixelRatio(ratio);
  {
    QPainter painter(&canvas);
    painter.fillRect(rect(), Color());
    if (Transparent()) PaintBackdrop(painter, this, false);
  }
  // No painter is open on the canvas here, since PaintPicture may copy and replace it.
  PaintPicture(canvas);
  {
    QPainter painter(&canvas);
    if (DrawBorder()) {
      painter.setPen(isEnabled() ? QColor(Qt::black) : QColor(128, 128, 128));
      // A zero-width pen covers width plus one pixels, hence the -1.
      painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (DrawFocused() && hasFocus() && TabStop()) {
      QPen dotted(QColor(Qt::black), 0);
      dotted.setDashPattern({1, 1});
      painter.setPen(dotted);
      const int m = FFocusedRectMargin;
      painter.drawRect(rect().adjusted(m, m, -m - 1, -m - 1));
    }
    PaintCaption(painter);
  }
  QPainter(this).drawImage(0, 0, canvas);
}

}  // namespace karbin
