#pragma once

#include "widgets/controls/widget_events.h"
#include "widgets/windows/window_drag.h"

class QMouseEvent;
class QWidget;

// The mouse of a picture control that can move its window (an image, a
// title bar): every press, move and release is reported; a press with the
// move handler on then drags the window and gives no click; otherwise a left
// press and release inside the control make a click.
class TDragHandle {
 public:
  void Press(QWidget* AControl, const QMouseEvent* AEvent, bool AMoveHandler, const TMouseEvent& AOnMouseDown);
  void Move(QWidget* AControl, const QMouseEvent* AEvent, const TMouseMoveEvent& AOnMouseMove);
  void Release(QWidget* AControl, const QMouseEvent* AEvent, const TMouseEvent& AOnMouseUp,
               const TNotifyEvent& AOnClick);

 private:
  bool FPressedInside = false;
  TWindowDrag FDrag;
};
