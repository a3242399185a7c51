#include "widgets/windows/force_foreground.h"

#include <QWidget>

bool ForceForegroundWindow(QWidget* AWindow) {
  if (!AWindow) return false;
  QWidget* window = AWindow->window();
  if (!window->isVisible()) return false;
  window->raise();
  window->activateWindow();
  return true;
}
