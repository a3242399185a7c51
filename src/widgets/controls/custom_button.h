#pragma once

#include <QImage>

#include "widgets/text/caption_flags.h"
#include "widgets/text/caption_layout.h"
#include "widgets/controls/open_url.h"
#include "widgets/controls/push_control.h"
#include "widgets/text/zun_types.h"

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
  // Use the state fonts instead of Font.
  bool EnableMultiFonts() const { return UseStateFonts(); }
  void SetEnableMultiFonts(bool AValue) { SetUseStateFonts(AValue); }

  QImage PictureNormal() const { return StatePicture(TLook::Normal); }
  void SetPictureNormal(const QImage& APicture) { SetStatePicture(TLook::Normal, APicture); }
  QImage PictureMouseHover() const { return StatePicture(TLook::MouseHover); }
  void SetPictureMouseHover(const QImage& APicture) { SetStatePicture(TLook::MouseHover, APicture); }
  QImage PictureMouseDown() const { return StatePicture(TLook::MouseDown); }
  void SetPictureMouseDown(const QImage& APicture) { SetStatePicture(TLook::MouseDown, APicture); }
  QImage PictureDisabled() const { return StatePicture(TLook::Disabled); }
  void SetPictureDisabled(const QImage& APicture) { SetStatePicture(TLook::Disabled, APicture); }
  TZunAlignment PictureAlignment() const { return FPictureAlignment; }
  void SetPictureAlignment(TZunAlignment AValue) { Assign(FPictureAlignment, AValue); }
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
  virtual const QImage& GetCurrentPicture() const { return CurrentStatePicture(); }

  void TextChanged() override { RunAutoSize(); }
  void ClickAction() override;
  void paintEvent(QPaintEvent* AEvent) override;

 private:
  TCaptionParams CaptionParams() const;
  void RunAutoSize();

  QString FURL;
  TZunAlignment FPictureAlignment = zalCenter;
  int FPictureMargins = 0;
  TZunAlignment FTextAlignment = zalCenter;
  TZunTextTrimmingType FTextTrimming = zttEllipsisWord;
  int FTextMargins = 0;
  int FAutoSizeMaxWidth = 0;
  int FAutoSizeMaxHeight = 0;
  bool FAutoSize = false;
  quint32 FTextDrawFlags = kDefaultCaptionFlags;
};
