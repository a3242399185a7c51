#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <optional>

// The totals of the last clean the timer ran, kept in a small state file so
// that "quillo-cli schedule" can show them later.
struct ScheduledResult {
  QDateTime finished;  // UTC
  qint64 deletedFiles = 0;
  qint64 deletedBytes = 0;
  qint64 filesLeft = 0;
  bool stopped = false;
};

// $XDG_STATE_HOME/quillo/last-scheduled-clean.json; empty without a home folder.
QString ScheduledResultFile();

// True in a clean the scheduled service started (its unit sets the variable
// named by kScheduledRunVariable to 1).
inline constexpr char16_t kScheduledRunVariable[] = u"QUILLO_SCHEDULED_RUN";
bool IsScheduledRun();

bool WriteScheduledResult(const ScheduledResult& result);
std::optional<ScheduledResult> ReadScheduledResult();

// "2026-12-17T07:00:00: 3 files deleted (1.50 KB), 1 file left", in local time.
QString ScheduledResultText(const ScheduledResult& result);
