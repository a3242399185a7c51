#include "platform/clock.h"

#include <time.h>

namespace platform {

qint64 UtcNowFileTime() {
  timespec ts{};
  ::clock_gettime(CLOCK_REALTIME, &ts);
  return qint64(ts.tv_sec) * 10000000 + ts.tv_nsec / 100 + kFileTimeUnixEpoch;
}

QDateTime FileTimeToLocal(qint64 fileTime) {
  // Floor division keeps times before 1970 on the right millisecond.
  qint64 units = fileTime - kFileTimeUnixEpoch;
  qint64 ms = units / kFileTimeUnitsPerMs;
  if (units % kFileTimeUnitsPerMs < 0) --ms;
  return QDateTime::fromMSecsSinceEpoch(ms, Qt::LocalTime);
}

}  // namespace platform
