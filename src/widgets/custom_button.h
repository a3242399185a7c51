#pragma once

#include <QImage>
#include <QPixmap>

#include "widgets/caption_flags.h"
#include "widgets/caption_layout.h"
#include "widgets/open_url.h"
#include "widgets/push_control.h"
#include "widgets/zun_types.h"

// Quillo's picture push button: a picture per state (normal, mouse over,
// pressed, disabled) with the caption drawn over it, optionally see-through
// so that what lies beneath shows around irregular shapes. Paints through an
// off-screen picture kept for its lifetime and rebuilt only on size changes.
class TZunCustomButton : public TZunPushControl {
  Q_OBJECT

 public:
  explicit TZunCustomButton(QWidget* AParent = nullptr);

  // Opened with the shell when the button is clicked (trimmed; empty = none).
  QString URL() const { return FURL; }
  void SetURL(const QString& AURL) { FURL = AURL; }
  // Paint what lies beneath instead of filling with Color.
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool AValue) { Assign(FTransparent, AValue); }
  // Stretch the state picture over the button, inset by PictureMargins.
  bool Stretch() const { return FStretch; }
  void SetStretch(bool AValue) { Assign(FStretch, AValue); }
  bool DrawBorder() const { return FDrawBorder; }
  void SetDrawBorder(bool AValue) { Assign(FDrawBorder, AValue); }
  bool DrawFocused() const { return FDrawFocused; }
  void SetDrawFocused(bool AValue) { Assign(FDrawFocused, AValue); }
  // Use the state fonts below instead of Font.
  bool EnableMultiFonts() const { return FEnableMultiFonts; }
  void SetEnableMultiFonts(bool AValue) { Assign(FEnableMultiFonts, AValue); }
  TZunFont FontMouseHover() const { return FFontMouseHover; }
  void SetFontMouseHover(const TZunFont& AFont) { Replace(FFontMouseHover, AFont); }
  TZunFont FontMouseDown() const { return FFontMouseDown; }
  void SetFontMouseDown(const TZunFont& AFont) { Replace(FFontMouseDown, AFont); }
  TZunFont FontDisabled() const { return FFontDisabled; }
  void SetFontDisabled(const TZunFont& AFont) { Replace(FFontDisabled, AFont); }

  QImage PictureNormal() const { return FPictureNormal; }
  void SetPictureNormal(const QImage& APicture) { Replace(FPictureNormal, APicture); }
  QImage PictureMouseHover() const { return FPictureMouseHover; }
  void SetPictureMouseHover(const QImage& APicture) { Replace(FPictureMouseHover, APicture); }
  QImage PictureMouseDown() const { return FPictureMouseDown; }
  void SetPictureMouseDown(const QImage& APicture) { Replace(FPictureMouseDown, APicture); }
  QImage PictureDisabled() const { return FPictureDisabled; }
  void SetPictureDisabled(const QImage& APicture) { Replace(FPictureDisabled, APicture); }
  TZunAlignment PictureAlignment() const { return FPictureAlignment; }
  void SetPictureAlignment(TZunAlignment AValue) { Assign(FPictureAlignment, AValue); }
  int PictureX() const { return FPictureX; }
  void SetPictureX(int AValue) { Assign(FPictureX, AValue); }
  int PictureY() const { return FPictureY; }
  void SetPictureY(int AValue) { Assign(FPictureY, AValue); }
  // Least distance of the picture from the top and left edges; the inset
  // when stretched.
  int PictureMargins() const { return FPictureMargins; }
  void SetPictureMargins(int AValue) { Assign(FPictureMargins, AValue); }

  TZunAlignment TextAlignment() const { return FTextAlignment; }
  void SetTextAlignment(TZunAlignment AValue) { AssignText(FTextAlignment, AValue); }
  TZunTextTrimmingType TextTrimming() const { return FTextTrimming; }
  void SetTextTrimming(TZunTextTrimmingType AValue);
  bool WordWrap() const { return IsWordWrap(FTextDrawFlags); }
  void SetWordWrap(bool AValue);
  int TextX() const { return FTextX; }
  void SetTextX(int AValue) { AssignText(FTextX, AValue); }
  int TextY() const { return FTextY; }
  void SetTextY(int AValue) { AssignText(FTextY, AValue); }
  // Least distance of the caption from every edge.
  int TextMargins() const { return FTextMargins; }
  void SetTextMargins(int AValue) { AssignText(FTextMargins, AValue); }
  // Bounds of the automatic size; 2 or less = none.
  int AutoSizeMaxWidth() const { return FAutoSizeMaxWidth; }
  void SetAutoSizeMaxWidth(int AValue) { AssignText(FAutoSizeMaxWidth, AValue); }
  int AutoSizeMaxHeight() const { return FAutoSizeMaxHeight; }
  void SetAutoSizeMaxHeight(int AValue) { AssignText(FAutoSizeMaxHeight, AValue); }
  // Size the button to its caption (in the normal font).
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool AValue) { AssignText(FAutoSize, AValue); }

  // The caption's text flags as stored (without alignment flags).
  quint32 TextDrawFlags() const { return FTextDrawFlags; }

  TUrlOpener UrlOpener = ShellUrlOpener();

 protected:
  virtual void PaintPicture(QPainter& APainter, const QImage& APicture);
  virtual void PaintCaption(QPainter& APainter, const QString& AText);
  virtual void PaintFocus(QPainter&) {}
  virtual void PaintBorder(QPainter&) {}
  virtual const QImage& GetCurrentPicture() const;
  // The caption font of the current state.
  TZunFont CurrentFont() const;

  void TextChanged() override { RunAutoSize(); }
  void ClickAction() override;
  void paintEvent(QPaintEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;

 private:
  template <typename T>
  void Assign(T& AField, const T& AValue) {
    if (AField == AValue) return;
    AField = AValue;
    update();
  }
  // A change that moves the caption also changes the automatic size.
  template <typename T>
  void AssignText(T& AField, const T& AValue) {
    if (AField == AValue) return;
    AField = AValue;
    update();
    RunAutoSize();
  }
  template <typename T>
  void Replace(T& AField, const T& AValue) {
    AField = AValue;
    update();
  }
  TCaptionParams CaptionParams() const;
  void RunAutoSize();

  QString FURL;
  bool FTransparent = true;
  bool FStretch = false;
  bool FDrawBorder = false;
  bool FDrawFocused = false;
  bool FEnableMultiFonts = false;
  TZunFont FFontMouseHover;
  TZunFont FFontMouseDown;
  TZunFont FFontDisabled;
  QImage FPictureNormal;
  QImage FPictureMouseHover;
  QImage FPictureMouseDown;
  QImage FPictureDisabled;
  TZunAlignment FPictureAlignment = zalCenter;
  int FPictureX = 0;
  int FPictureY = 0;
  int FPictureMargins = 0;
  TZunAlignment FTextAlignment = zalCenter;
  TZunTextTrimmingType FTextTrimming = zttEllipsisWord;
  int FTextX = 0;
  int FTextY = 0;
  int FTextMargins = 0;
  int FAutoSizeMaxWidth = 0;
  int FAutoSizeMaxHeight = 0;
  bool FAutoSize = false;
  quint32 FTextDrawFlags = kDefaultCaptionFlags;
  QPixmap FBuffer;
};
