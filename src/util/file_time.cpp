#include "util/file_time.h"

#include "platform/clock.h"

namespace {

constexpr qint64 kUnitsPerDay = 24LL * 60 * 60 * 1000 * platform::kFileTimeUnitsPerMs;

// Floor division keeps dates before 1601 on the right day.
qint64 DayNumber(TFileTime t) {
  qint64 day = t / kUnitsPerDay;
  if (t % kUnitsPerDay < 0) --day;
  return day;
}

}  // namespace

bool IsZeroFileTime(TFileTime t) { return t == 0; }

qint64 FileTimeDiffMs(TFileTime a, TFileTime b) {
  // Wrapping subtraction as two's complement, like the 64-bit arithmetic of
  // the system; signed overflow is undefined in C++, so go through unsigned.
  const auto diff = static_cast<qint64>(static_cast<quint64>(a) - static_cast<quint64>(b));
  return diff / platform::kFileTimeUnitsPerMs;
}

qint64 DaysBetween(TFileTime a, TFileTime b) {
  if (IsZeroFileTime(a) || IsZeroFileTime(b)) return 0;
  return DayNumber(a) - DayNumber(b);
}

QDateTime FileTimeToLocalDateTime(TFileTime t) { return platform::FileTimeToLocal(t); }

TFileTime CurrentUtcFileTime() { return platform::UtcNowFileTime(); }

TFileTime FileTimeFromUtc(const QDateTime& utc) {
  return utc.toMSecsSinceEpoch() * platform::kFileTimeUnitsPerMs + platform::kFileTimeUnixEpoch;
}
