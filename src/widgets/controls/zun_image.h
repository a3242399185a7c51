#pragma once

#include <QPixmap>
#include <QWidget>

#include "widgets/controls/widget_events.h"
#include "widgets/controls/drag_handle.h"

// A picture control. A press on it moves its window with the pointer while
// MoveHandler is set, after the press has been reported.
class TZunImage : public QWidget {
  Q_OBJECT
 public:
  explicit TZunImage(QWidget* AParent = nullptr);

  const QPixmap& Picture() const { return FPicture; }
  void SetPicture(const QPixmap& APicture);
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool AValue);
  // Stretch scales the picture to the control; Center centres an unscaled one.
  bool Stretch() const { return FStretch; }
  void SetStretch(bool AValue);
  bool Center() const { return FCenter; }
  void SetCenter(bool AValue);
  // An opaque image fills its rectangle with the window colour first.
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool AValue);
  bool MoveHandler() const { return FMoveHandler; }
  void SetMoveHandler(bool AValue) { FMoveHandler = AValue; }

  TMouseEvent OnMouseDown;
  TMouseMoveEvent OnMouseMove;
  TMouseEvent OnMouseUp;
  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* AEvent) override;
  void mousePressEvent(QMouseEvent* AEvent) override;
  void mouseMoveEvent(QMouseEvent* AEvent) override;
  void mouseReleaseEvent(QMouseEvent* AEvent) override;
  void mouseDoubleClickEvent(QMouseEvent* AEvent) override;

 private:
  void FitToPicture();

  QPixmap FPicture;
  bool FAutoSize = false;
  bool FStretch = false;
  bool FCenter = false;
  bool FTransparent = false;
  bool FMoveHandler = true;
  TDragHandle FMouse;
};
