#pragma once

#include "widgets/controls/custom_label.h"

// A clickable link with mouse-over and pressed looks and an optional visited
// colour. A click runs OnCommand when it is set and otherwise opens URL.
// Created with the highlight colour, underlined, with a hand pointer and
// without the window drag; its state fonts start as copies of that look.
// Tab reaches it, Space and Enter follow it, and the focus shows as a
// dotted frame.
class TZunURLLabel : public TZunCustomLabel {
  Q_OBJECT

 public:
  explicit TZunURLLabel(QWidget* AParent = nullptr);

  using TZunCustomLabel::AutoSizeMaxHeight;
  using TZunCustomLabel::AutoSizeMaxWidth;
  using TZunCustomLabel::FontDisabled;
  using TZunCustomLabel::FontsFlags;
  using TZunCustomLabel::MoveHandler;
  using TZunCustomLabel::SetAutoSizeMaxHeight;
  using TZunCustomLabel::SetAutoSizeMaxWidth;
  using TZunCustomLabel::SetFontDisabled;
  using TZunCustomLabel::SetFontsFlags;
  using TZunCustomLabel::SetMoveHandler;
  using TZunCustomLabel::SetTextAlignment;
  using TZunCustomLabel::SetTextMargins;
  using TZunCustomLabel::SetTextTrimming;
  using TZunCustomLabel::SetTextX;
  using TZunCustomLabel::SetTextY;
  using TZunCustomLabel::SetURL;
  using TZunCustomLabel::SetWordWrap;
  using TZunCustomLabel::TextAlignment;
  using TZunCustomLabel::TextMargins;
  using TZunCustomLabel::TextTrimming;
  using TZunCustomLabel::TextX;
  using TZunCustomLabel::TextY;
  using TZunCustomLabel::URL;
  using TZunCustomLabel::WordWrap;

  // Font while the pointer is over the link (with zmfMouseHover).
  TZunFont FontHover() const { return FFontHover; }
  void SetFontHover(const TZunFont& AFont);
  // Set by a successful open; never cleared by the label.
  bool Visited() const { return FVisited; }
  void SetVisited(bool AValue) { Assign(FVisited, AValue); }
  QColor VisitedColor() const { return FVisitedColor; }
  void SetVisitedColor(const QColor& AValue) { Assign(FVisitedColor, AValue); }
  bool EnableVisitedColor() const { return FEnableVisitedColor; }
  void SetEnableVisitedColor(bool AValue) { Assign(FEnableVisitedColor, AValue); }

  bool IsMouseHover() const { return FIsMouseHover; }
  bool IsMouseDown() const { return FIsMouseDown; }

  using TZunCustomLabel::OnClick;
  using TZunCustomLabel::OnCommand;
  using TZunCustomLabel::OnDblClick;

  TUrlOpener UrlOpener = ShellUrlOpener();

 protected:
  TZunFont PaintFont() const override;
  void Click() override;
  // The caption's "&" letter follows the link.
  bool HasAcceleratorAction() const override { return true; }
  void AcceleratorPressed() override;

  void enterEvent(QEnterEvent* AEvent) override;
  void leaveEvent(QEvent* AEvent) override;
  void mousePressEvent(QMouseEvent* AEvent) override;
  void mouseMoveEvent(QMouseEvent* AEvent) override;
  void mouseReleaseEvent(QMouseEvent* AEvent) override;
  void keyPressEvent(QKeyEvent* AEvent) override;
  void paintEvent(QPaintEvent* AEvent) override;
  void focusInEvent(QFocusEvent* AEvent) override;
  void focusOutEvent(QFocusEvent* AEvent) override;

 private:
  void SetLook(bool AHover, bool ADown);
  void PointerEntered();
  void PointerLeft();

  TZunFont FFontHover;
  TZunFont FFontMouseDown;
  bool FVisited = false;
  QColor FVisitedColor = QColor(128, 0, 128);
  bool FEnableVisitedColor = false;
  bool FIsMouseHover = false;
  bool FIsMouseDown = false;
  bool FPointerInside = false;
};
