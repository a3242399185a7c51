/*
 * Passes a control's press, move and release to optional callbacks and a window drag. A left press
 * arms a click unless the press starts a drag. The release reports a click only when it ends
 * inside the control.
 */
#include "widgets/controls/drag_handle.h"

#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

void TDragHandle::Press(QWidget* AControl, const QMouseEvent* AEvent, bool AMoveHandler,
                        const TMouseEvent& AOnMouseDown) {
  const QPoint at = AEvent->position().toPoint();
  FPressedInside = AEvent->button() == Qt::LeftButton;
  // OnMouseDown may delete the control, so the drag starts only if the control survived.
  const QPointer<QWidget> alive(AControl);
  if (AOnMouseDown) AOnMouseDown(AControl, AEvent->button(), AEvent->modifiers(), at.x(), at.y());
  if (!alive || !AMoveHandler || !AControl->parentWidget()) return;
  // A press that moves the window is not a click.
  FPressedInside = false;
  FDrag.Begin(AControl->window(), AEvent->globalPosition());
}

void TDragHandle::Move(QWidget* AControl, const QMouseEvent* AEvent, const TMouseMoveEvent& AOnMouseMove) {
  const QPoint at = AEvent->position().toPoint();
  FDrag.Follow(AEvent->globalPosition());
  if (AOnMouseMove) AOnMouseMove(AControl, AEvent->modifiers(), at.x(), at.y());
}

void TDragHandle::Release(QWidget* AControl, const QMouseEvent* AEvent, const TMouseEvent& AOnMouseUp,
                          const TNotifyEvent& AOnClick) {
  const QPoint at = AEvent->position().toPoint();
  // End is called on every release, whether or not a drag began.
  FDrag.End();
  const bool click = FPressedInside && AEvent->button() == Qt::LeftButton && AControl->rect().contains(at);
  FPressedInside = false;
  const QPointer<QWidget> alive(AControl);
  if (AOnMouseUp) AOnMouseUp(AControl, AEvent->button(), AEvent->modifiers(), at.x(), at.y());
  if (alive && click && AOnClick) AOnClick(AControl);
}
