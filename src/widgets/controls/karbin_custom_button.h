#pragma once

#include <QImage>

#include "widgets/controls/push_control.h"

namespace karbin {

// Placement of the installer button's picture and caption. The order is
// fixed: forms store these by name.
enum TZunAlign : int {
  ZunAlign_TopLeft,
  ZunAlign_TopCenter,
  ZunAlign_TopRight,
  ZunAlign_MiddleLeft,
  ZunAlign_MiddleCenter,
  ZunAlign_MiddleRight,
  ZunAlign_BottomLeft,
  ZunAlign_BottomCenter,
  ZunAlign_BottomRight,
  ZunAlign_CustomTop,
  ZunAlign_CustomMiddle,
  ZunAlign_CustomBottom,
  ZunAlign_CustomLeft,
  ZunAlign_CustomCenter,
  ZunAlign_CustomRight,
  ZunAlign_Custom,
};

// The installer's simpler picture button: composes a fresh picture for each
// paint, has no link, no text trimming, no margins and no automatic size,
// and can key out one colour of its pictures.
class TZunCustomButton : public TZunPushControl {
  Q_OBJECT

 public:
  explicit TZunCustomButton(QWidget* AParent = nullptr);

  TZunAlign TextAlign() const { return FTextAlign; }
  void SetTextAlign(TZunAlign AValue) { Assign(FTextAlign, AValue); }
  TZunAlign PictureAlign() const { return FPictureAlign; }
  void SetPictureAlign(TZunAlign AValue) { Assign(FPictureAlign, AValue); }
  QImage PicNormal() const { return StatePicture(TLook::Normal); }
  void SetPicNormal(const QImage& APicture) { SetStatePicture(TLook::Normal, APicture); }
  QImage PicMouseHover() const { return StatePicture(TLook::MouseHover); }
  void SetPicMouseHover(const QImage& APicture) { SetStatePicture(TLook::MouseHover, APicture); }
  QImage PicMouseDown() const { return StatePicture(TLook::MouseDown); }
  void SetPicMouseDown(const QImage& APicture) { SetStatePicture(TLook::MouseDown, APicture); }
  QImage PicDisabled() const { return StatePicture(TLook::Disabled); }
  void SetPicDisabled(const QImage& APicture) { SetStatePicture(TLook::Disabled, APicture); }
  // Transparent paints the parent behind the button (no siblings).
  // Pixels of TransparentColorValue in the composed picture show the
  // background.
  bool TransparentColor() const { return FTransparentColor; }
  void SetTransparentColor(bool AValue) { Assign(FTransparentColor, AValue); }
  QColor TransparentColorValue() const { return FTransparentColorValue; }
  void SetTransparentColorValue(const QColor& AValue) { Assign(FTransparentColorValue, AValue); }
  // Stretch draws the picture from its position to the bottom-right corner.
  int FocusedRectMargin() const { return FFocusedRectMargin; }
  void SetFocusedRectMargin(int AValue) { Assign(FFocusedRectMargin, AValue); }
  bool MultiLines() const { return FMultiLines; }
  void SetMultiLines(bool AValue) { Assign(FMultiLines, AValue); }
  // Use the state fonts instead of Font.
  bool EnableStatesFont() const { return UseStateFonts(); }
  void SetEnableStatesFont(bool AValue) { SetUseStateFonts(AValue); }
  // A disabled caption gets a grey copy one pixel right and down.
  bool ShowDisabledShadow() const { return FShowDisabledShadow; }
  void SetShowDisabledShadow(bool AValue) { Assign(FShowDisabledShadow, AValue); }

 protected:
  // The state changes show at once.
  void StateChanged() override { repaint(); }
  void paintEvent(QPaintEvent* AEvent) override;

 private:
  void PaintPicture(QImage& ioCanvas) const;
  // The state picture at its place (or stretched), without the colour key.
  void DrawPicture(QImage& ioCanvas, const QImage& APicture) const;
  void PaintCaption(QPainter& APainter) const;

  TZunAlign FTextAlign = ZunAlign_MiddleCenter;
  TZunAlign FPictureAlign = ZunAlign_TopLeft;
  bool FTransparentColor = false;
  QColor FTransparentColorValue = QColor(255, 0, 255);
  int FFocusedRectMargin = 2;
  bool FMultiLines = false;
  bool FShowDisabledShadow = false;
};

}  // namespace karbin
