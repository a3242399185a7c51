#include "widgets/window_drag.h"

#include <QApplication>
#include <QWindow>

void TWindowDrag::Begin(QWidget* AWindow, QPointF AGlobalPos) {
  FWindow = AWindow;
  FMoving = false;
  if (!AWindow) return;
  FPressPos = AGlobalPos.toPoint();
  FGrabOffset = FPressPos - AWindow->pos();
}

void TWindowDrag::Follow(QPointF AGlobalPos) {
  if (!FWindow) return;
  const QPoint at = AGlobalPos.toPoint();
  if (!FMoving) {
    if ((at - FPressPos).manhattanLength() < QApplication::startDragDistance()) return;
    FMoving = true;
    QWindow* handle = FWindow->windowHandle();
    if (handle && handle->startSystemMove()) {
      FWindow = nullptr;  // the window system has the pointer until release
      return;
    }
  }
  FWindow->move(at - FGrabOffset);
}
