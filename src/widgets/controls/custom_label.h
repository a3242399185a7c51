#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include "widgets/controls/accelerator.h"
#include "widgets/controls/store_changed.h"
#include "widgets/text/caption_flags.h"
#include "widgets/text/caption_layout.h"
#include "widgets/controls/open_url.h"
#include "widgets/controls/widget_events.h"
#include "widgets/windows/window_drag.h"
#include "widgets/text/zun_font.h"
#include "widgets/text/zun_types.h"

// Base of the kit's see-through labels: a caption laid out like an image
// button's, automatic sizing within optional bounds, state fonts, and the
// window drag that lets a press on a label move a borderless window.
// Subclasses publish the parts they use.
class TZunCustomLabel : public QWidget {
  Q_OBJECT

 public:
  explicit TZunCustomLabel(QWidget* AParent = nullptr);

  QString Caption() const { return FCaption; }
  void SetCaption(const QString& ACaption);
  // The normal font and its colour (the widget's font and text colour).
  TZunFont Font() const;
  void SetFont(const TZunFont& AFont);
  QColor Color() const { return FColor; }
  void SetColor(const QColor& AColor);
  // Paint nothing behind the text instead of filling with Color.
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool AValue);
  // Size the label to its caption (in the normal font).
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool AValue);

  // The control the caption's "&" letter focuses (not owned).
  QWidget* FocusControl() const { return FFocusControl; }
  void SetFocusControl(QWidget* AControl);

  // The caption's text flags as stored (without alignment flags).
  quint32 TextDrawFlags() const { return FTextDrawFlags; }

 protected:
  TZunTextTrimmingType TextTrimming() const { return FTextTrimming; }
  void SetTextTrimming(TZunTextTrimmingType AValue);
  TZunAlignment TextAlignment() const { return FTextAlignment; }
  void SetTextAlignment(TZunAlignment AValue) { AssignLayout(FTextAlignment, AValue); }
  bool WordWrap() const { return IsWordWrap(FTextDrawFlags); }
  void SetWordWrap(bool AValue);
  int TextX() const { return FTextX; }
  void SetTextX(int AValue) { Assign(FTextX, AValue); }
  int TextY() const { return FTextY; }
  void SetTextY(int AValue) { Assign(FTextY, AValue); }
  int TextMargins() const { return FTextMargins; }
  void SetTextMargins(int AValue) { AssignLayout(FTextMargins, AValue); }
  // Bounds of the automatic size: above 2 a fixed bound; 0 to 2 the room the
  // parent leaves right of and below the label; negative, none.
  int AutoSizeMaxWidth() const { return FAutoSizeMaxWidth; }
  void SetAutoSizeMaxWidth(int AValue) { AssignLayout(FAutoSizeMaxWidth, AValue); }
  int AutoSizeMaxHeight() const { return FAutoSizeMaxHeight; }
  void SetAutoSizeMaxHeight(int AValue) { AssignLayout(FAutoSizeMaxHeight, AValue); }
  TZunMultiFontsFlags FontsFlags() const { return FFontsFlags; }
  void SetFontsFlags(TZunMultiFontsFlags AValue) { Assign(FFontsFlags, AValue); }
  TZunFont FontDisabled() const { return FFontDisabled; }
  void SetFontDisabled(const TZunFont& AFont);
  // Pressing the mouse on the label drags its window.
  bool MoveHandler() const { return FMoveHandler; }
  void SetMoveHandler(bool AValue) { FMoveHandler = AValue; }
  QString URL() const { return FURL; }
  void SetURL(const QString& AURL) { FURL = AURL.trimmed(); }

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TNotifyEvent OnCommand;
  TMouseMoveEvent OnMouseMove;
  TMouseEvent OnMouseUp;
  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseLeave;

  // The caption's rectangle and drawing flags in the given font.
  virtual TCaptionPlacement CalcTextLayout(const TTextMetrics& AMetrics,
                                           const QString& AText) const;
  // The font and colour the caption is drawn in now.
  virtual TZunFont PaintFont() const;
  // A click inside the label after a press on it.
  virtual void Click();
  // The automatic sizing; nothing unless AutoSize.
  void AdjustBounds();

  template <typename T>
  void Assign(T& AField, const T& AValue) {
    if (StoreChanged(AField, AValue)) update();
  }
  // A change that moves the caption re-sizes an auto-sized label.
  template <typename T>
  void AssignLayout(T& AField, const T& AValue) {
    if (StoreChanged(AField, AValue)) LayoutChanged();
  }
  void LayoutChanged();
  void GrabAccelerator();
  // Whether the caption's "&" letter does something, and what: a plain
  // label focuses its FocusControl.
  virtual bool HasAcceleratorAction() const { return FFocusControl; }
  virtual void AcceleratorPressed();
  bool IsDragging() const { return FDrag.Active(); }

  bool event(QEvent* AEvent) override;
  void changeEvent(QEvent* AEvent) override;
  void paintEvent(QPaintEvent* AEvent) override;
  void mousePressEvent(QMouseEvent* AEvent) override;
  void mouseMoveEvent(QMouseEvent* AEvent) override;
  void mouseReleaseEvent(QMouseEvent* AEvent) override;
  void mouseDoubleClickEvent(QMouseEvent* AEvent) override;
  void enterEvent(QEnterEvent* AEvent) override;
  void leaveEvent(QEvent* AEvent) override;

 private:
  TZunFont FFontDisabled;
  QString FCaption;
  QColor FColor;
  bool FTransparent = true;
  bool FAutoSize = true;
  quint32 FTextDrawFlags = kDefaultCaptionFlags;
  TZunTextTrimmingType FTextTrimming = zttEllipsisWord;
  TZunAlignment FTextAlignment = zalTopLeft;
  int FTextX = 0;
  int FTextY = 0;
  int FTextMargins = 0;
  int FAutoSizeMaxWidth = 0;
  int FAutoSizeMaxHeight = 0;
  TZunMultiFontsFlags FFontsFlags;
  bool FMoveHandler = true;
  QString FURL;
  bool FClickArmed = false;
  TWindowDrag FDrag;
  QPointer<QWidget> FFocusControl;
  TAccelerator FAccelerator;
};
