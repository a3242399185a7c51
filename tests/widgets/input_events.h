/*
 * Builds Qt mouse, enter and key events and delivers each with QApplication::sendEvent, so the
 * widget has handled it before the helper returns. Mouse is the base that Press, Release, Click
 * and DoubleClick build on. Points are widget-local, and the screen position is derived with
 * mapToGlobal.
 */
#pragma once

// Synthetic mouse and key input for widget tests, sent straight to the
// widget (event filters see it as they would real input).

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace input {

inline void Mouse(QWidget* ATarget, QEvent::Type AType, QPoint ALocal, Qt::MouseButton AButton = Qt::LeftButton) {
  // Buttons still held after the event: only a press or a double-click leaves the button down,
  // while a release or a move reports none.
  const Qt::MouseButtons held =
      AType == QEvent::MouseButtonPress || AType == QEvent::MouseButtonDblClick ? Qt::MouseButtons(AButton)
                                                                                : Qt::MouseButtons();
  QMouseEvent event(AType, QPointF(ALocal), ATarget->mapToGlobal(QPointF(ALocal)),
                    AType == QEvent::MouseMove ? Qt::NoButton : AButton, held, Qt::NoModifier);
  QApplication::sendEvent(ATarget, &event);
}

// Local coordinates of the middle; for an 80-pixel-wide widget QRect::center gives x = (0 + 79) /
// 2 = 39.
inline QPoint Centre(const QWidget* ATarget) { return ATarget->rect().center(); }

inline void Press(QWidget* ATarget, QPoint ALocal) { Mouse(ATarget, QEvent::MouseButtonPress, ALocal); }
inline void Release(QWidget* ATarget, QPoint ALocal) { Mouse(ATarget, QEvent::MouseButtonRelease, ALocal); }

inline void Click(QWidget* ATarget, QPoint ALocal) {
  Press(ATarget, ALocal);
  Release(ATarget, ALocal);
}
inline void Click(QWidget* ATarget) { Click(ATarget, Centre(ATarget)); }

// The sequence a double click delivers: press, release, double-click,
// release.
inline void DoubleClick(QWidget* ATarget, QPoint ALocal) {
  Click(ATarget, ALocal);
  Mouse(ATarget, QEvent::MouseButtonDblClick, ALocal);
  Release(ATarget, ALocal);
}

inline void Enter(QWidget* ATarget, QPoint ALocal) {
  const QPointF local(ALocal);
  // The local point serves as both the local and the scene position.
  QEnterEvent event(local, local, ATarget->mapToGlobal(local));
  QApplication::sendEvent(ATarget, &event);
}

inline void KeyClick(QWidget* ATarget, Qt::Key AKey) {
  QKeyEvent press(QEvent::KeyPress, AKey, Qt::NoModifier);
  QApplication::sendEvent(ATarget, &press);
  QKeyEvent release(QEvent::KeyRelease, AKey, Qt::NoModifier);
  QApplication::sendEvent(ATarget, &release);
}

}  // namespace input
