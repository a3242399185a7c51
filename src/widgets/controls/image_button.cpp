/*
 * Paints the image button's border and focus frame from one-pixel lines, and sets the picture and
 * text margins from the style. A raised bevel is light top-left over dark bottom-right, with a
 * paler inner ring one pixel in; a sunken bevel swaps the colours. The flat style shows a bevel
 * only while enabled and pressed or hovered; the other style always draws one.
 */
#include "widgets/controls/image_button.h"

#include <QPainter>

namespace {

const QColor kLight(255, 255, 255);
const QColor kLightInner(226, 239, 241);
const QColor kDark(100, 111, 113);
const QColor kDarkInner(153, 168, 172);

// Lines of a frame one pixel wide, inset by AInset, drawn inside the area.
void FrameLines(QPainter& APainter, const QRect& AArea, int AInset, const QColor& ATopLeft,
                const QColor& ABottomRight) {
  // Bottom and right lines are drawn last, so the top-right and bottom-left corners take
  // ABottomRight; with AInset 1 on a 20x10 area the lines run at x 1 and 18, y 1 and 8.
  const QRect r = AArea.adjusted(AInset, AInset, -AInset, -AInset);
  APainter.fillRect(QRect(r.left(), r.top(), r.width(), 1), ATopLeft);
  APainter.fillRect(QRect(r.left(), r.top(), 1, r.height()), ATopLeft);
  APainter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), ABottomRight);
  APainter.fillRect(QRect(r.right(), r.top(), 1, r.height()), ABottomRight);
}

void RaisedBevel(QPainter& APainter, const QRect& AArea) {
  FrameLines(APainter, AArea, 0, kLight, kDark);
  FrameLines(APainter, AArea, 1, kLightInner, kDarkInner);
}

void SunkenBevel(QPainter& APainter, const QRect& AArea) {
  FrameLines(APainter, AArea, 0, kDark, kLight);
  FrameLines(APainter, AArea, 1, kDarkInner, kLightInner);
}

void OutlineRect(QPainter& APainter, const QRect& AArea, int AInset, const QPen& APen) {
  APainter.save();
  APainter.setPen(APen);
  APainter.setBrush(Qt::NoBrush);
  APainter.setRenderHint(QPainter::Antialiasing, false);
  // A zero-width pen covers width plus one pixels, so the extra -1 keeps the outline inside the
  // inset.
  APainter.drawRect(AArea.adjusted(AInset, AInset, -AInset - 1, -AInset - 1));
  APainter.restore();
}

}  // namespace

TZunImageButton::TZunImageButton(QWidget* AParent) : TZunCustomButton(AParent) {}

void TZunImageButton::SetStyle(TZunImageButtonStyle AStyle) {
  if (AStyle == FStyle) return;
  FStyle = AStyle;
  const int margins = DrawBorder() && DrawFocused() ? 4 : (DrawBorder() || DrawFocused()) ? 2 : 0;
  SetPictureMargins(margins);
  SetTextMargins(margins);
  update();
}

void TZunImageButton::PaintBorder(QPainter& APainter) {
  const bool enabled = isEnabled();
  if (FStyle == ZunImageButtonStyle_WinFlat) {
    if (!enabled) return;
    if (IsMouseDown())
      SunkenBevel(APainter, rect());
    else if (IsMouseHover())
      RaisedBevel(APainter, rect());
    return;
  }
  if (!enabled)
    SunkenBevel(APainter, rect());
  else if (IsMouseDown())
    FrameLines(APainter, rect(), 0, kDarkInner, kDarkInner);
  else
    RaisedBevel(APainter, rect());
}

void TZunImageButton::PaintFocus(QPainter& APainter) {
  if (IsMouseDown()) return;
  // With a border the two grey rings sit at insets 2 and 3, just inside the two-pixel bevel.
  const int inset = DrawBorder() ? 1 : 0;
  const QColor grey(128, 128, 128);
  OutlineRect(APainter, rect(), 1 + inset, QPen(grey, 0));
  OutlineRect(APainter, rect(), 2 + inset, QPen(grey, 0));
  QPen dotted(QColor(32, 32, 32), 0);
  dotted.setDashPattern({1, 1});
  OutlineRect(APainter, rect(), 1 + inset, dotted);
}
