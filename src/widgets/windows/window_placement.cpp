#include "widgets/windows/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// Room left for a window manager's frame around a window that has one; the
// frame is not known before the window is mapped.
constexpr QSize kFrameRoom(16, 48);

QRect AvailableArea(const QWidget* AWindow) {
  const QScreen* screen = AWindow ? AWindow->screen() : nullptr;
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

}  // namespace

QPoint PlaceCentred(const QRect& AFrame, const QPoint& ACentre, const QRect& AArea) {
  QPoint at = ACentre - QPoint(AFrame.width() / 2, AFrame.height() / 2);
  if (AArea.isEmpty()) return at;
  at.setX(std::max(AArea.left(), std::min(at.x(), AArea.right() + 1 - AFrame.width())));
  at.setY(std::max(AArea.top(), std::min(at.y(), AArea.bottom() + 1 - AFrame.height())));
  return at;
}

namespace {

// Places the client area itself (the frame, when the window manager adds
// one, goes around it), so that the window lands where asked whatever the
// frame's size.
void PlaceClient(QWidget* AWindow, const QPoint& ACentre, const QRect& AArea) {
  AWindow->setGeometry(QRect(PlaceCentred(AWindow->geometry(), ACentre, AArea), AWindow->size()));
}

}  // namespace

void CentreOnScreen(QWidget* AWindow) {
  const QRect area = AvailableArea(AWindow);
  PlaceClient(AWindow, area.center() + QPoint(1, 1), area);
}

void CentreOverOwner(QWidget* AWindow, const QWidget* AOwner) {
  const QWidget* owner = AOwner ? AOwner->window() : nullptr;
  if (!owner || !owner->isVisible()) {
    CentreOnScreen(AWindow);
    return;
  }
  const QRect area = AvailableArea(owner);
  PlaceClient(AWindow, owner->geometry().center() + QPoint(1, 1), area);
}

void FitIntoScreen(QWidget* AWindow) {
  const QRect area = AvailableArea(AWindow);
  if (area.isEmpty()) return;
  const bool framed = !(AWindow->windowFlags() & Qt::FramelessWindowHint);
  const QSize room = area.size() - (framed ? kFrameRoom : QSize());
  AWindow->resize(AWindow->size().boundedTo(room));
}
