#include "suite/screen_fit.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

#include "platform/restart_self.h"

namespace {

constexpr qreal kStep = 0.25;
// Set for the new start only: the user's own scale setting ("-": none), so
// that a second start never follows and child programs see what the user set.
const char* const kFittedFrom = "ZUN_SCALE_FITTED_FROM";
const char* const kScaleFactor = "QT_SCALE_FACTOR";

bool Fits(const QSize& ASize, const QSize& AAvailable, qreal ARatio) {
  return std::ceil(ASize.width() * ARatio) <= AAvailable.width() &&
         std::ceil(ASize.height() * ARatio) <= AAvailable.height();
}

void RestoreUserScale(const QByteArray& AOriginal) {
  if (AOriginal == "-")
    qunsetenv(kScaleFactor);
  else
    qputenv(kScaleFactor, AOriginal);
  qunsetenv(kFittedFrom);
}

}  // namespace

qreal FittingRatio(const QSize& ASize, const QSize& AAvailable, qreal ARatio) {
  if (ASize.isEmpty() || Fits(ASize, AAvailable, ARatio)) return ARatio;
  const qreal floorRatio = std::min<qreal>(1, ARatio);
  const qreal room = std::min(qreal(AAvailable.width()) / ASize.width(), qreal(AAvailable.height()) / ASize.height());
  return std::max(std::floor(room / kStep) * kStep, floorRatio);
}

void FitScaleToScreen(const QSize& ASize, char* const* AArguments) {
  if (qEnvironmentVariableIsSet(kFittedFrom)) {
    RestoreUserScale(qgetenv(kFittedFrom));
    return;
  }
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const qreal ratio = screen->devicePixelRatio();
  const QSize available = screen->availableGeometry().size() * ratio;
  const qreal fitted = FittingRatio(ASize, available, ratio);
  if (fitted >= ratio) return;
  const bool userSet = qEnvironmentVariableIsSet(kScaleFactor);
  const QByteArray original = userSet ? qgetenv(kScaleFactor) : QByteArray("-");
  bool parsed = false;
  const qreal factor = qEnvironmentVariable(kScaleFactor).toDouble(&parsed);
  // The screen's own ratio stays; the factor makes up the difference.
  qputenv(kScaleFactor, QByteArray::number((parsed ? factor : 1.0) * fitted / ratio, 'g', 6));
  qputenv(kFittedFrom, original);
  platform::RestartSelf(AArguments);
  // The new start failed: go on at the ratio asked for.
  RestoreUserScale(original);
}
