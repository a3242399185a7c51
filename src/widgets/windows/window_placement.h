#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

// Where a window of AFrame's size goes so that its centre lies on ACentre,
// moved back inside AArea as far as it fits (top-left corner first).
QPoint PlaceCentred(const QRect& AFrame, const QPoint& ACentre, const QRect& AArea);

// Moves a top-level window to the centre of its screen's available area.
void CentreOnScreen(QWidget* AWindow);

// Moves a top-level window over the centre of AOwner's window, inside the
// available area of the owner's screen; on the screen's centre without an
// owner.
void CentreOverOwner(QWidget* AWindow, const QWidget* AOwner);

// Shrinks a resizable window that would not fit its screen's available area
// (keeping room for the window manager's frame).
void FitIntoScreen(QWidget* AWindow);
