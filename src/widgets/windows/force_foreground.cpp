#include "widgets/windows/force_foreground.h"

#include <QGuiApplication>
#include <QWidget>

namespace {

bool OnWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

}  // namespace

bool ForceForegroundWindow(QWidget* AWindow, const QByteArray& AActivationToken) {
  if (!AWindow) return false;
  QWidget* window = AWindow->window();
  if (!window->isVisible()) return false;
  // The Wayland plugin takes the token from the environment on the next
  // activation request, and clears it there. Elsewhere it would only be
  // inherited by programs started later, so it is not set.
  if (OnWayland() && !AActivationToken.isEmpty()) qputenv("XDG_ACTIVATION_TOKEN", AActivationToken);
  window->raise();
  window->activateWindow();
  return true;
}
