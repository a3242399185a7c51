#pragma once

#include <QImage>

#include "widgets/push_control.h"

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
  int TextX() const { return FTextX; }
  void SetTextX(int AValue) { Assign(FTextX, AValue); }
  int TextY() const { return FTextY; }
  void SetTextY(int AValue) { Assign(FTextY, AValue); }
  TZunAlign PictureAlign() const { return FPictureAlign; }
  void SetPictureAlign(TZunAlign AValue) { Assign(FPictureAlign, AValue); }
  int PictureX() const { return FPictureX; }
  void SetPictureX(int AValue) { Assign(FPictureX, AValue); }
  int PictureY() const { return FPictureY; }
  void SetPictureY(int AValue) { Assign(FPictureY, AValue); }
  QImage PicNormal() const { return FPicNormal; }
  void SetPicNormal(const QImage& APicture) { Replace(FPicNormal, APicture); }
  QImage PicMouseHover() const { return FPicMouseHover; }
  void SetPicMouseHover(const QImage& APicture) { Replace(FPicMouseHover, APicture); }
  QImage PicMouseDown() const { return FPicMouseDown; }
  void SetPicMouseDown(const QImage& APicture) { Replace(FPicMouseDown, APicture); }
  QImage PicDisabled() const { return FPicDisabled; }
  void SetPicDisabled(const QImage& APicture) { Replace(FPicDisabled, APicture); }
  // Paint the parent behind the button (no siblings) instead of Color.
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool AValue) { Assign(FTransparent, AValue); }
  // Pixels of TransparentColorValue in the composed picture show the
  // background.
  bool TransparentColor() const { return FTransparentColor; }
  void SetTransparentColor(bool AValue) { Assign(FTransparentColor, AValue); }
  QColor TransparentColorValue() const { return FTransparentColorValue; }
  void SetTransparentColorValue(const QColor& AValue) { Assign(FTransparentColorValue, AValue); }
  // Stretch the picture from its position to the bottom-right corner.
  bool Stretch() const { return FStretch; }
  void SetStretch(bool AValue) { Assign(FStretch, AValue); }
  bool DrawBorder() const { return FDrawBorder; }
  void SetDrawBorder(bool AValue) { Assign(FDrawBorder, AValue); }
  bool DrawFocused() const { return FDrawFocused; }
  void SetDrawFocused(bool AValue) { Assign(FDrawFocused, AValue); }
  int FocusedRectMargin() const { return FFocusedRectMargin; }
  void SetFocusedRectMargin(int AValue) { Assign(FFocusedRectMargin, AValue); }
  bool MultiLines() const { return FMultiLines; }
  void SetMultiLines(bool AValue) { Assign(FMultiLines, AValue); }
  bool EnableStatesFont() const { return FEnableStatesFont; }
  void SetEnableStatesFont(bool AValue) { Assign(FEnableStatesFont, AValue); }
  TZunFont FontMouseHover() const { return FFontMouseHover; }
  void SetFontMouseHover(const TZunFont& AFont) { Replace(FFontMouseHover, AFont); }
  TZunFont FontMouseDown() const { return FFontMouseDown; }
  void SetFontMouseDown(const TZunFont& AFont) { Replace(FFontMouseDown, AFont); }
  TZunFont FontDisabled() const { return FFontDisabled; }
  void SetFontDisabled(const TZunFont& AFont) { Replace(FFontDisabled, AFont); }
  // A disabled caption gets a grey copy one pixel right and down.
  bool ShowDisabledShadow() const { return FShowDisabledShadow; }
  void SetShowDisabledShadow(bool AValue) { Assign(FShowDisabledShadow, AValue); }

 protected:
  // The state changes show at once.
  void StateChanged() override { repaint(); }
  void paintEvent(QPaintEvent* AEvent) override;

 private:
  template <typename T>
  void Assign(T& AField, const T& AValue) {
    if (AField == AValue) return;
    AField = AValue;
    update();
  }
  template <typename T>
  void Replace(T& AField, const T& AValue) {
    AField = AValue;
    update();
  }
  const QImage* CurrentPicture() const;
  TZunFont CurrentFont() const;
  void PaintPicture(QImage& ioCanvas) const;
  void PaintCaption(QPainter& APainter) const;

  TZunAlign FTextAlign = ZunAlign_MiddleCenter;
  int FTextX = 0;
  int FTextY = 0;
  TZunAlign FPictureAlign = ZunAlign_TopLeft;
  int FPictureX = 0;
  int FPictureY = 0;
  QImage FPicNormal;
  QImage FPicMouseHover;
  QImage FPicMouseDown;
  QImage FPicDisabled;
  bool FTransparent = false;
  bool FTransparentColor = false;
  QColor FTransparentColorValue = QColor(255, 0, 255);
  bool FStretch = false;
  bool FDrawBorder = false;
  bool FDrawFocused = false;
  int FFocusedRectMargin = 2;
  bool FMultiLines = false;
  bool FEnableStatesFont = false;
  TZunFont FFontMouseHover;
  TZunFont FFontMouseDown;
  TZunFont FFontDisabled;
  bool FShowDisabledShadow = false;
};

}  // namespace karbin
