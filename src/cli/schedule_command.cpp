#include "cli/schedule_command.h"

#include "cli/cli_app.h"
#include "cli/cli_options.h"
#include "cli/schedule_record.h"
#include "cli/schedule_units.h"
#include "cli/user_systemd.h"
#include "platform/folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>

namespace {

const QString kTimer = QString::fromUtf16(kTimerUnitName);
const QString kWantsLink = QStringLiteral("timers.target.wants/") + kTimer;

void Say(std::FILE* out, const QString& text) {
  std::fputs((text + u'\n').toUtf8().constData(), out);
}

int Fail(const QString& text, int code = kExitFilesLeft) {
  Say(stderr, QStringLiteral("quillo-cli: ") + text);
  return code;
}

// One of our two unit files in the unit folder.
struct UnitFile {
  QString path;
  bool exists = false;
  bool ours = false;
  QString text;
};

UnitFile Inspect(const QString& folder, const char16_t* name) {
  UnitFile unit;
  unit.path = folder + QString::fromUtf16(name);
  QFile file(unit.path);
  unit.exists = QFileInfo(unit.path).isSymLink() || file.exists();
  if (unit.exists && !QFileInfo(unit.path).isSymLink() && file.open(QIODevice::ReadOnly)) {
    unit.text = QString::fromUtf8(file.read(1 << 20));
    unit.ours = WrittenByUs(unit.text);
  }
  return unit;
}

// Both unit files; set and off change neither when one is foreign.
struct UnitPair {
  UnitFile service;
  UnitFile timer;
};

UnitPair InspectBoth(const QString& folder) {
  return {Inspect(folder, kServiceUnitName), Inspect(folder, kTimerUnitName)};
}

// The error for the first file of the pair that someone else wrote; empty
// when both are ours or absent.
QString ForeignFileError(const UnitPair& units) {
  for (const UnitFile* unit : {&units.service, &units.timer})
    if (unit->exists && !unit->ours)
      return QStringLiteral("%1 was not written by quillo-cli; it is left as it is").arg(unit->path);
  return {};
}

bool WriteAtomically(const QString& path, const QString& text) {
  QSaveFile out(path);
  if (!out.open(QIODevice::WriteOnly)) return false;
  out.write(text.toUtf8());
  return out.commit();
}

void PrintStartHint() {
  Say(stdout, QStringLiteral("No systemd user manager runs for this session, so the timer was not "
                             "started. Once one runs, start it with:"));
  Say(stdout, QStringLiteral("  systemctl --user daemon-reload"));
  Say(stdout, QStringLiteral("  systemctl --user enable --now ") + kTimer);
}

// Empty when every systemctl call worked, else the first error.
QString CallManager(const QList<QStringList>& calls) {
  for (const QStringList& call : calls)
    if (const user_systemd::CallResult result = user_systemd::Systemctl(call); !result.ok)
      return result.error;
  return {};
}

ScheduleSpec SpecFor(const CliOptions& cli) {
  ScheduleSpec spec;
  spec.period = cli.period;
  spec.program = platform::ProgramFile();
  spec.selectionArgs = cli.selectionArgs;
  spec.environment.emplace_back(QString::fromUtf16(kScheduledRunVariable), QStringLiteral("1"));
  // The run reads the same settings and records where this command looks.
  for (const char* name : {"QUILLO_PROGRAM_FOLDER", "XDG_STATE_HOME"}) {
    const QString value = qEnvironmentVariable(name);
    if (value.startsWith(u'/')) spec.environment.emplace_back(QString::fromLatin1(name), value);
  }
  return spec;
}

// A word a unit file cannot carry: a name that is not valid UTF-8.
QString UnwritableWord(const ScheduleSpec& spec) {
  for (const QString& word : QStringList{spec.program} + spec.selectionArgs)
    if (!QStringView(word).isValidUtf16()) return word;
  return {};
}

int SetSchedule(const CliOptions& cli, const QString& folder) {
  const ScheduleSpec spec = SpecFor(cli);
  if (spec.program.isEmpty()) return Fail(QStringLiteral("the path of this program is not known"));
  if (const QString word = UnwritableWord(spec); !word.isEmpty())
    return Fail(QStringLiteral("\"%1\" is not valid UTF-8 and cannot be written into a unit file")
                    .arg(DisplayWord(word)),
                kExitUsage);
  const UnitPair units = InspectBoth(folder);
  if (const QString foreign = ForeignFileError(units); !foreign.isEmpty()) return Fail(foreign);
  const UnitFile& service = units.service;
  const UnitFile& timer = units.timer;

  // The service first: the timer never names a unit that is not there.
  if (!QDir().mkpath(folder) || !WriteAtomically(service.path, ServiceUnitText(spec)) ||
      !WriteAtomically(timer.path, TimerUnitText(spec)))
    return Fail(QStringLiteral("the units could not be written to %1").arg(folder));
  Say(stdout, QStringLiteral("Scheduled cleaning set: %1").arg(PeriodName(cli.period)));
  Say(stdout, QStringLiteral("Units written: %1, %2").arg(service.path, timer.path));

  if (!user_systemd::ManagerRunning()) {
    PrintStartHint();
    return kExitDone;
  }
  const QString error = CallManager({{QStringLiteral("daemon-reload")},
                                     {QStringLiteral("enable"), QStringLiteral("--now"), kTimer}});
  if (error.isEmpty()) {
    Say(stdout, QStringLiteral("The timer is enabled and started."));
    return kExitDone;
  }
  PrintStartHint();
  return Fail(error);
}

// The link "systemctl enable" made, when it points at our timer.
void RemoveWantsLink(const QString& folder, const QString& timerPath) {
  const QFileInfo link(folder + kWantsLink);
  if (link.isSymLink() && QFileInfo(link.symLinkTarget()).fileName() == kTimer &&
      QFileInfo(link.symLinkTarget()).absolutePath() == QFileInfo(timerPath).absolutePath())
    QFile::remove(link.filePath());
}

int RemoveSchedule(const QString& folder) {
  const UnitPair units = InspectBoth(folder);
  if (const QString foreign = ForeignFileError(units); !foreign.isEmpty()) return Fail(foreign);
  const UnitFile& service = units.service;
  const UnitFile& timer = units.timer;
  if (!service.exists && !timer.exists) {
    Say(stdout, QStringLiteral("No cleaning is scheduled; nothing to remove."));
    return kExitDone;
  }

  const bool manager = user_systemd::ManagerRunning();
  QString error = manager ? CallManager({{QStringLiteral("disable"), QStringLiteral("--now"), kTimer}}) : QString();
  RemoveWantsLink(folder, timer.path);
  for (const UnitFile* unit : {&timer, &service})
    if (unit->exists && !QFile::remove(unit->path)) return Fail(QStringLiteral("%1 could not be removed").arg(unit->path));
  QFile::remove(ScheduledResultFile());
  if (manager && error.isEmpty()) error = CallManager({{QStringLiteral("daemon-reload")}});
  Say(stdout, QStringLiteral("Scheduled cleaning removed."));
  return error.isEmpty() ? kExitDone : Fail(error);
}

QString NextRunText() {
  if (!user_systemd::ManagerRunning())
    return QStringLiteral("not known (no systemd user manager runs for this session)");
  const user_systemd::CallResult next = user_systemd::Systemctl(
      {QStringLiteral("show"), QStringLiteral("--property=NextElapseUSecRealtime"), QStringLiteral("--value"), kTimer});
  if (!next.ok) return QStringLiteral("not known (%1)").arg(next.error);
  if (next.output.isEmpty() || next.output == u"n/a") return QStringLiteral("none (the timer is not active)");
  return next.output;
}

int ShowSchedule(const QString& folder) {
  const auto [service, timer] = InspectBoth(folder);
  const std::optional<ScheduleInfo> info =
      service.ours && timer.ours ? ReadScheduleInfo(service.text, timer.text) : std::nullopt;
  const std::optional<ScheduledResult> last = ReadScheduledResult();
  if (!info) {
    Say(stdout, QStringLiteral("No cleaning is scheduled."));
  } else {
    Say(stdout, QStringLiteral("Scheduled cleaning: ") + info->period);
    Say(stdout, QStringLiteral("Selection: ") +
                    (info->selection.isEmpty() ? QStringLiteral("the categories chosen in the options")
                                               : info->selection));
    Say(stdout, QStringLiteral("Next run: ") + NextRunText());
  }
  if (info || last)
    Say(stdout, QStringLiteral("Last run: ") + (last ? ScheduledResultText(*last) : QStringLiteral("none yet")));
  return kExitDone;
}

}  // namespace

int RunSchedule(const CliOptions& cli) {
  const QString folder = user_systemd::UnitFolder();
  if (folder.isEmpty()) return Fail(QStringLiteral("there is no home folder for the units"));
  switch (cli.period) {
    case SchedulePeriod::Show: return ShowSchedule(folder);
    case SchedulePeriod::Off: return RemoveSchedule(folder);
    default: return SetSchedule(cli, folder);
  }
}
