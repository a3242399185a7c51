#include "cli/schedule_units.h"

#include "cli/safe_text.h"

namespace {

const QString kMarker =
    QStringLiteral("# Written by quillo-cli schedule; \"quillo-cli schedule off\" removes this file.");
const QString kSelectionPrefix = QStringLiteral("# Selection: ");
const QString kCalendarPrefix = QStringLiteral("OnCalendar=");

bool PlainWord(QStringView word) {
  if (word.isEmpty()) return false;
  for (const QChar c : word)
    if (!c.isLetterOrNumber() && !QStringView(u"-_=.,/:+@").contains(c)) return false;
  return true;
}

QString SelectionLine(const QStringList& args) {
  QStringList shown;
  for (const QString& arg : args) shown.append(DisplayWord(arg));
  return kSelectionPrefix + shown.join(u' ');
}

QString CommandLine(const ScheduleSpec& spec) {
  QStringList words = {spec.program, QStringLiteral("clean"), QStringLiteral("--yes")};
  words += spec.selectionArgs;
  QStringList quoted;
  for (const QString& word : words) quoted.append(UnitWord(word, UnitField::Command));
  return QStringLiteral("ExecStart=") + quoted.join(u' ');
}

// The value after "prefix" on the first line that starts with it.
std::optional<QString> LineValue(QStringView text, const QString& prefix) {
  for (const QStringView line : text.split(u'\n'))
    if (line.startsWith(prefix)) return line.mid(prefix.size()).trimmed().toString();
  return std::nullopt;
}

}  // namespace

QString UnitWord(QStringView word, UnitField field) {
  QString out(1, u'"');
  for (const QChar c : word) {
    const char16_t u = c.unicode();
    if (u == u'\\' || u == u'"') out += u'\\' + QString(c);
    else if (u == u'%') out += QStringLiteral("%%");
    else if (u == u'$' && field == UnitField::Command) out += QStringLiteral("$$");
    else if (u < 0x20 || u == 0x7f) out += QStringLiteral("\\x%1").arg(int(u), 2, 16, QChar(u'0'));
    else out += c;
  }
  return out + u'"';
}

QString DisplayWord(QStringView word) {
  if (PlainWord(word)) return word.toString();
  return u'\'' + SafeText(word).replace(u'\'', QStringLiteral("'\\''")) + u'\'';
}

QString ServiceUnitText(const ScheduleSpec& spec) {
  QStringList lines = {kMarker, SelectionLine(spec.selectionArgs),
                       QStringLiteral("[Unit]"),
                       QStringLiteral("Description=Scheduled disk cleaning by quillo-cli"),
                       QStringLiteral("Documentation=man:quillo-cli(1)"),
                       QString(),
                       QStringLiteral("[Service]"),
                       QStringLiteral("Type=oneshot")};
  for (const auto& [name, value] : spec.environment)
    lines.append(QStringLiteral("Environment=") + UnitWord(name + u'=' + value, UnitField::Environment));
  lines += {CommandLine(spec),
            // Exit status 1 says some files were in use and stayed: a normal outcome.
            QStringLiteral("SuccessExitStatus=1"),
            QStringLiteral("Nice=19"),
            QStringLiteral("IOSchedulingClass=idle")};
  return lines.join(u'\n') + u'\n';
}

QString TimerUnitText(const ScheduleSpec& spec) {
  const QString period = PeriodName(spec.period);
  const QStringList lines = {kMarker,
                             QStringLiteral("[Unit]"),
                             QStringLiteral("Description=Scheduled disk cleaning by quillo-cli, ") + period,
                             QString(),
                             QStringLiteral("[Timer]"),
                             kCalendarPrefix + period,
                             QStringLiteral("Persistent=true"),
                             QStringLiteral("RandomizedDelaySec=1h"),
                             QString(),
                             QStringLiteral("[Install]"),
                             QStringLiteral("WantedBy=timers.target")};
  return lines.join(u'\n') + u'\n';
}

bool WrittenByUs(QStringView unitText) {
  return unitText.startsWith(kMarker) &&
         (unitText.size() == kMarker.size() || unitText[kMarker.size()] == u'\n');
}

std::optional<ScheduleInfo> ReadScheduleInfo(QStringView serviceText, QStringView timerText) {
  const std::optional<QString> period = LineValue(timerText, kCalendarPrefix);
  const std::optional<QString> selection = LineValue(serviceText, kSelectionPrefix);
  if (!period || !selection) return std::nullopt;
  return ScheduleInfo{*period, *selection};
}
