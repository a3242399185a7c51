#pragma once

#include <QPoint>
#include <QPointer>
#include <QWidget>

// Moves a top-level window with the pointer while a mouse button is held.
// The window system moves it where it can (it then keeps the pointer to
// itself until release); otherwise, as with no window manager, the window is
// moved by hand on every Follow.
class TWindowDrag {
 public:
  void Begin(QWidget* AWindow, QPointF AGlobalPos);
  void Follow(QPointF AGlobalPos);
  void End() { FWindow = nullptr; }
  bool Active() const { return !FWindow.isNull(); }

 private:
  QPointer<QWidget> FWindow;
  QPoint FGrabOffset;  // pointer position relative to the window's corner
};
