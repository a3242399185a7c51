#include "widgets/karbin_custom_button.h"

#include <QPainter>
#include <algorithm>

#include "widgets/backdrop.h"
#include "widgets/picture_placement.h"
#include "widgets/text_layout.h"
#include "widgets/zun_alignment.h"

namespace karbin {

namespace {

// The same placement in the kit's common alignment type.
TZunAlignment Common(TZunAlign AAlign) {
  static constexpr TZunAlignment kCustom[] = {zalTopCustom,  zalMiddleCustom, zalBottomCustom,
                                              zalCustomLeft, zalCustomCenter, zalCustomRight,
                                              zalCustom};
  if (AAlign <= ZunAlign_BottomRight) return TZunAlignment(int(AAlign));
  return kCustom[AAlign - ZunAlign_CustomTop];
}

quint32 HorizontalFlag(TAxisPlace APlace) {
  return APlace == TAxisPlace::Middle ? DT_CENTER : APlace == TAxisPlace::End ? DT_RIGHT : DT_LEFT;
}

quint32 VerticalFlag(TAxisPlace APlace) {
  return APlace == TAxisPlace::Middle ? DT_VCENTER : APlace == TAxisPlace::End ? DT_BOTTOM : DT_TOP;
}

}  // namespace

TZunCustomButton::TZunCustomButton(QWidget* AParent) : TZunPushControl(AParent) {
  SetFontMouseHover(Font());
  SetFontMouseDown(Font());
  SetFontDisabled(Font());
  SetTabStop(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TZunCustomButton::PaintPicture(QImage& ioCanvas) const {
  const QImage& picture = CurrentStatePicture();
  if (picture.isNull()) return;
  QImage composed = ioCanvas.copy();
  {
    QPainter painter(&composed);
    const QPoint at = PicturePosition(Common(FPictureAlign), size(), picture.size(),
                                      QPoint(PictureX(), PictureY()));
    if (Stretch())
      painter.drawImage(QRect(at, QPoint(width() - 1, height() - 1)), picture);
    else
      painter.drawImage(at, picture);
  }
  if (FTransparentColor) {
    // Key out the colour: those pixels keep the background.
    const QRgb key = FTransparentColorValue.rgb();
    for (int y = 0; y < composed.height(); ++y)
      for (int x = 0; x < composed.width(); ++x)
        if (composed.pixel(x, y) == key) composed.setPixel(x, y, ioCanvas.pixel(x, y));
  }
  ioCanvas = composed;
}

void TZunCustomButton::PaintCaption(QPainter& APainter) const {
  const QString caption = Caption();
  if (caption.trimmed().isEmpty()) return;
  const TZunAlignment alignment = Common(FTextAlign);
  const TAxisPlace horizontal = HorizontalPlace(alignment);
  const TAxisPlace vertical = VerticalPlace(alignment);
  const TZunFont font = CurrentFont();
  QRect rect = this->rect();
  if (horizontal == TAxisPlace::Custom) rect.setLeft(TextX());
  if (vertical == TAxisPlace::Custom) rect.setTop(TextY());
  const bool custom = FTextAlign > ZunAlign_BottomRight;
  if (isEnabled() && IsMouseDown() && !custom) rect.translate(1, 1);

  quint32 flags = DT_EXPANDTABS | DT_WORDBREAK | HorizontalFlag(horizontal);
  const QFontMetrics metrics(font.Font, APainter.device());
  if (!FMultiLines) {
    flags |= DT_SINGLELINE | VerticalFlag(vertical);
  } else {
    // The text routine places only single lines vertically; a multi-line
    // caption is placed by its measured height.
    flags |= DT_EDITCONTROL;
    const int textHeight = MeasureText(metrics, caption, rect, flags).height();
    if (vertical == TAxisPlace::Middle)
      rect.setTop(rect.top() + std::max(0, (rect.height() - textHeight) / 2));
    else if (vertical == TAxisPlace::End)
      rect.setTop(rect.top() + std::max(0, rect.height() - textHeight));
  }
  APainter.save();
  APainter.setFont(font.Font);
  APainter.setPen(font.Color);
  DrawFormattedText(APainter, caption, rect, flags);
  if (!isEnabled() && FShowDisabledShadow) {
    QRect shadow = rect.translated(1, 1);
    APainter.setPen(QColor(128, 128, 128));
    DrawFormattedText(APainter, caption, shadow, flags);
  }
  APainter.restore();
}

void TZunCustomButton::paintEvent(QPaintEvent*) {
  const qreal ratio = devicePixelRatioF();
  QImage canvas(size() * ratio, QImage::Format_ARGB32_Premultiplied);
  canvas.setDevicePixelRatio(ratio);
  {
    QPainter painter(&canvas);
    painter.fillRect(rect(), Color());
    if (Transparent()) PaintBackdrop(painter, this, false);
  }
  PaintPicture(canvas);
  {
    QPainter painter(&canvas);
    if (DrawBorder()) {
      painter.setPen(isEnabled() ? QColor(Qt::black) : QColor(128, 128, 128));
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
