#pragma once

#include <QWidget>

#include <memory>

#include "widgets/controls/title_bar_label.h"
#include "widgets/controls/title_bar_logo.h"
#include "widgets/controls/widget_events.h"
#include "widgets/controls/drag_handle.h"

// A drawn title area: a logo and three text lines (title, subtitle,
// version) on a clear ground. A press on it moves the window while
// MoveHandler is set, after the press has been reported.
class TZunTitleBar : public QWidget {
  Q_OBJECT
 public:
  explicit TZunTitleBar(QWidget* AParent = nullptr);

  TZunTitleBarLabel& TitleBar() { return *FTitleBar; }
  void SetTitleBar(const TZunTitleBarLabel& AValue) { FTitleBar->Assign(AValue); }
  TZunTitleBarLabel& SubtitleBar() { return *FSubtitleBar; }
  void SetSubtitleBar(const TZunTitleBarLabel& AValue) { FSubtitleBar->Assign(AValue); }
  TZunTitleBarLabel& VersionBar() { return *FVersionBar; }
  void SetVersionBar(const TZunTitleBarLabel& AValue) { FVersionBar->Assign(AValue); }
  TZunTitleBarLogo& LogoBar() { return *FLogoBar; }
  void SetLogoBar(const TZunTitleBarLogo& AValue) { FLogoBar->Assign(AValue); }
  bool MoveHandler() const { return FMoveHandler; }
  void SetMoveHandler(bool AValue) { FMoveHandler = AValue; }

  TNotifyEvent OnClick;
  TMouseEvent OnMouseDown;
  TMouseMoveEvent OnMouseMove;
  TMouseEvent OnMouseUp;

  // Repaints the bar.
  virtual void Changed();

 protected:
  virtual void PaintLogo(QPainter& APainter);
  virtual void PaintLines(QPainter& APainter);
  void paintEvent(QPaintEvent* AEvent) override;
  void mousePressEvent(QMouseEvent* AEvent) override;
  void mouseMoveEvent(QMouseEvent* AEvent) override;
  void mouseReleaseEvent(QMouseEvent* AEvent) override;

 private:
  std::unique_ptr<TZunTitleBarLabel> FTitleBar;
  std::unique_ptr<TZunTitleBarLabel> FSubtitleBar;
  std::unique_ptr<TZunTitleBarLabel> FVersionBar;
  std::unique_ptr<TZunTitleBarLogo> FLogoBar;
  bool FMoveHandler = true;
  TDragHandle FMouse;
};
