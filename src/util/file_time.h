#pragma once

#include <QDateTime>
#include <QtGlobal>

// File times: 64-bit counts of 100-nanosecond units since 1601-01-01 UTC.
using TFileTime = qint64;

bool IsZeroFileTime(TFileTime t);
// (a - b) / 10000, truncated toward zero.
qint64 FileTimeDiffMs(TFileTime a, TFileTime b);
// Calendar days from the UTC date of b to the UTC date of a. When either time
// is zero (nothing recorded) the result is 0.
qint64 DaysBetween(TFileTime a, TFileTime b);
QDateTime FileTimeToLocalDateTime(TFileTime t);
TFileTime CurrentUtcFileTime();

// Conversions used by tests and by code that reads system times.
TFileTime FileTimeFromUtc(const QDateTime& utc);
