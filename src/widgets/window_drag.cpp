#include "widgets/window_drag.h"

#include <QWindow>

void TWindowDrag::Begin(QWidget* AWindow, QPointF AGlobalPos) {
  FWindow = nullptr;
  if (!AWindow) return;
  QWindow* handle = AWindow->windowHandle();
  if (handle && handle->startSystemMove()) return;
  FWindow = AWindow;
  FGrabOffset = AGlobalPos.toPoint() - AWindow->pos();
}

void TWindowDrag::Follow(QPointF AGlobalPos) {
  if (FWindow) FWindow->move(AGlobalPos.toPoint() - FGrabOffset);
}
