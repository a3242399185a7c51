#include "widgets/windows/window_drag.h"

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
    // Any move counts: the window system moves the window on from where the
    // pointer is when it takes over, so a larger threshold would leave the
    // window that far behind the pointer.
    if (at == FPressPos) return;
    FMoving = true;
    QWindow* handle = FWindow->windowHandle();
    if (handle && handle->startSystemMove()) {
      FWindow = nullptr;  // the window system has the pointer until release
      return;
    }
  }
  FWindow->move(at - FGrabOffset);
}
