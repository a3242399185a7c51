#pragma once

#include <QDateTime>
#include <QtGlobal>

// File times: 100-nanosecond units since 1601-01-01 UTC.
namespace platform {

constexpr qint64 kFileTimeUnixEpoch = 116444736000000000LL;  // 1970-01-01 UTC
constexpr qint64 kFileTimeUnitsPerMs = 10000;

qint64 UtcNowFileTime();

// The file time as a local date-time under the current time-zone rules.
QDateTime FileTimeToLocal(qint64 fileTime);

}  // namespace platform
