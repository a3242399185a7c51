/*
 * Scrolls the box by whole wheel notches. wheelEvent adds each event's angle delta to
 * FPendingDelta. Once that reaches at least one notch, it moves the visible bar by that many
 * single steps and keeps the remainder for later events.
 */
#include "widgets/controls/scroll_box.h"

#include <QScrollBar>
#include <QWheelEvent>

namespace {

constexpr int kNotch = 120;

}  // namespace

TZunScrollBox::TZunScrollBox(QWidget* AParent) : QScrollArea(AParent) {
  verticalScrollBar()->setValue(0);
  horizontalScrollBar()->setValue(0);
}

void TZunScrollBox::wheelEvent(QWheelEvent* AEvent) {
  // When the wheel is disabled or the window is minimized, the event is ignored so that Qt passes
  // it on to the parent.
  if (!FEnableMouseWheel || (window() && window()->isMinimized())) {
    AEvent->ignore();
    return;
  }
  AEvent->accept();
  const QPoint angle = AEvent->angleDelta();
  FPendingDelta += angle.y() != 0 ? angle.y() : angle.x();
  // Integer division truncates toward zero. Three smooth events of 40 make one notch and leave 0
  // pending; a delta of -130 makes -1 notch and leaves -10 pending.
  const int notches = FPendingDelta / kNotch;
  if (notches == 0) return;
  FPendingDelta -= notches * kNotch;
  QScrollBar* bar = nullptr;
  if (verticalScrollBar()->isVisible())
    bar = verticalScrollBar();
  else if (horizontalScrollBar()->isVisible())
    bar = horizontalScrollBar();
  // Wheel away from the user (positive) scrolls up.
  if (bar) bar->setValue(bar->value() - notches * bar->singleStep());
}
