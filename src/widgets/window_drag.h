#pragma once

#include <QPoint>
#include <QPointer>
#include <QWidget>

// Moves a top-level window with the pointer while a mouse button is held.
// Nothing moves until the pointer has travelled the drag distance: a window
// manager that is handed the move takes the pointer to itself, so starting
// it on the press would swallow the second click of a double-click. Then the
// window system moves the window where it can (keeping the pointer until
// release); otherwise, as with no window manager, the window is moved by
// hand on every Follow.
class TWindowDrag {
 public:
  void Begin(QWidget* AWindow, QPointF AGlobalPos);
  void Follow(QPointF AGlobalPos);
  void End() { FWindow = nullptr; }
  bool Active() const { return !FWindow.isNull(); }

 private:
  QPointer<QWidget> FWindow;
  QPoint FPressPos;
  QPoint FGrabOffset;  // pointer position relative to the window's corner
  bool FMoving = false;
};
