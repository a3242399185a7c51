#pragma once

#include "cli/cli_options.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <utility>
#include <vector>

// The two systemd user units of a scheduled clean: a oneshot service that runs
// "quillo-cli clean --yes" with the selection, and the timer that starts it.
inline constexpr char16_t kServiceUnitName[] = u"quillo-clean.service";
inline constexpr char16_t kTimerUnitName[] = u"quillo-clean.timer";

struct ScheduleSpec {
  SchedulePeriod period = SchedulePeriod::Weekly;
  QString program;                                      // absolute path of quillo-cli
  QStringList selectionArgs;                            // as in CliOptions
  std::vector<std::pair<QString, QString>> environment;  // name, value
};

QString ServiceUnitText(const ScheduleSpec& spec);
QString TimerUnitText(const ScheduleSpec& spec);

// True when the text is a unit this program wrote (its first line is ours).
bool WrittenByUs(QStringView unitText);

// What a written pair of units says, for people.
struct ScheduleInfo {
  QString period;     // the timer's OnCalendar= value
  QString selection;  // the selection words, or empty for the options' own
};
std::optional<ScheduleInfo> ReadScheduleInfo(QStringView serviceText, QStringView timerText);

// One word of a unit line, double-quoted and escaped so that systemd reads it
// back unchanged: backslash, quote and control characters escaped, "%" as
// "%%", and in a command line "$" as "$$".
enum class UnitField { Command, Environment };
QString UnitWord(QStringView word, UnitField field);

// A word shown to people: as it is when plain, else in single quotes with
// anything a terminal could act on made visible.
QString DisplayWord(QStringView word);
