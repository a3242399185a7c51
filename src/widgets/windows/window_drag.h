#pragma once

#include <QPoint>
#include <QPointer>
#include <QWidget>

// Moves a top-level window with the pointer while a mouse button is held.
// Nothing moves until the pointer moves: a window manager handed the move on
// the press takes the pointer before a quick release reaches it, and then
// eats the second click of a double-click. From the pointer's first move the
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
