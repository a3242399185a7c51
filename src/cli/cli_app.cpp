#include "cli/cli_app.h"

#include "cli/clean_runner.h"
#include "cli/cli_options.h"
#include "cli/confirm_prompt.h"
#include "cli/json_report.h"
#include "cli/program_folder.h"
#include "cli/schedule_command.h"
#include "cli/schedule_record.h"
#include "cli/scan_runner.h"
#include "cli/stop_signal.h"
#include "cli/terminal_progress.h"
#include "cli/text_report.h"
#include "config/app_configs.h"
#include "localisation/string_table.h"
#include "options/app_options.h"
#include "util/file_time.h"
#include "util/folder_utils.h"

#include <QFileInfo>

#include <cstdio>

#include <unistd.h>

namespace {

void Complain(const QString& text) {
  std::fprintf(stderr, "quillo-cli: %s\n", text.toUtf8().constData());
}

int UsageError(const QString& error) {
  Complain(error);
  std::fputs("Try 'quillo-cli --help'.\n", stderr);
  return kExitUsage;
}

// The options of the main program, read from the same file.
class LoadedOptions {
public:
  explicit LoadedOptions(const QString& dataPath) : options_(dataPath) {
    const bool existed = QFileInfo::exists(options_.OptionsFile());
    damaged_ = existed && !options_.LoadFromXML();
    if (damaged_)
      Complain(QStringLiteral("the options file %1 could not be read completely; "
                              "built-in defaults fill the gaps")
                   .arg(options_.OptionsFile()));
  }

  TZKRAppOptions& Options() { return options_; }

  // Stores the time of this clean. A damaged file is not overwritten: what
  // it could not say would be lost.
  bool StoreLastCleanTime() {
    if (damaged_) {
      Complain(QStringLiteral("the last clean time was not stored: the options file is damaged"));
      return false;
    }
    options_.SetLastCleanTime(CurrentUtcFileTime());
    if (options_.SaveToXML()) return true;
    Complain(QStringLiteral("the last clean time could not be stored in %1").arg(options_.OptionsFile()));
    return false;
  }

private:
  TZKRAppOptions options_;
  bool damaged_ = false;
};

int RunCategories(const CliOptions& cli, LoadedOptions& loaded) {
  const TZKRAppCleaner cleaner;
  if (cli.json) WriteCategoriesJson(stdout, cleaner, loaded.Options());
  else WriteCategoriesText(stdout, cleaner, loaded.Options());
  return kExitDone;
}

void WriteScan(const CliOptions& cli, const ScanReport& report) {
  if (cli.json) WriteScanJson(stdout, report, cli.list);
  else WriteScanText(stdout, report, cli.list);
}

int RunScan(const CliOptions& cli, LoadedOptions& loaded, const TAppConfigs& configs) {
  StopSignal stop;
  TerminalProgress progress;
  ScanRunner runner(stop, progress);
  runner.SetTempMinAgeHours(configs.TempMinAgeHours());
  const ScanReport report = runner.Run(BuildSelection(cli, loaded.Options()), cli.list);
  WriteScan(cli, report);
  if (report.stopped) Complain(QStringLiteral("stopped; the results are incomplete"));
  return report.stopped ? kExitStopped : kExitDone;
}

// The preview and the question, on standard error so that the report on
// standard output stays as it would be with --yes.
bool ConfirmClean(const CliOptions& cli, const ScanReport& report, StopSignal& stop) {
  WriteScanText(stderr, report, cli.list);
  return Confirm(STR_ZKRForm_0, stop);
}

// A clean the timer started keeps its totals for "quillo-cli schedule".
void RecordIfScheduled(const CleanResult& clean) {
  if (!IsScheduledRun()) return;
  const ScheduledResult result{QDateTime::currentDateTimeUtc(), clean.deletedFiles, clean.deletedBytes,
                               clean.FilesStillThere(), clean.stopped};
  if (!WriteScheduledResult(result))
    Complain(QStringLiteral("the result could not be recorded in %1").arg(ScheduledResultFile()));
}

int RunClean(const CliOptions& cli, LoadedOptions& loaded, const TAppConfigs& configs) {
  StopSignal stop;
  TerminalProgress progress;
  ScanRunner runner(stop, progress);
  runner.SetTempMinAgeHours(configs.TempMinAgeHours());
  const ScanReport report = runner.Run(BuildSelection(cli, loaded.Options()), true);
  if (report.stopped) {
    WriteScan(cli, report);
    Complain(QStringLiteral("stopped during the scan; nothing was deleted"));
    return kExitStopped;
  }
  if (!cli.yes && !ConfirmClean(cli, report, stop)) {
    Complain(QStringLiteral("nothing was deleted"));
    return stop.Requested() ? kExitStopped : kExitDone;
  }

  const CleanResult clean = RunClean(report, cli.list, stop, progress);
  RecordIfScheduled(clean);
  const bool stored = clean.deletedFiles > 0 && loaded.StoreLastCleanTime();

  if (cli.json) {
    WriteCleanJson(stdout, report, clean, cli.list, stored);
  } else {
    WriteCleanText(stdout, report, clean, cli.list);
    if (stored) WriteLastCleanTime(stdout, loaded.Options());
  }
  if (clean.stopped) {
    Complain(QStringLiteral("stopped; the remaining files were not deleted"));
    return kExitStopped;
  }
  return clean.FilesStillThere() > 0 ? kExitFilesLeft : kExitDone;
}

}  // namespace

int RunCli(const QStringList& args) {
  const CliParseResult parsed = ParseCliArgs(args, CurrentFolder());
  if (!parsed.options) return UsageError(parsed.error);
  const CliOptions& cli = *parsed.options;
  if (cli.command == CliCommand::Help) {
    std::fputs(UsageText().toUtf8().constData(), stdout);
    return kExitDone;
  }
  if (cli.command == CliCommand::Schedule) return RunSchedule(cli);
  // Checked before anything is scanned: a script that forgot --yes learns it
  // at once, and nothing is deleted without an answer.
  if (cli.command == CliCommand::Clean && !cli.yes && ::isatty(STDIN_FILENO) != 1)
    return UsageError(QStringLiteral("refusing to clean without --yes: standard input is not a terminal"));

  TAppConfigs configs(CliProgramFolder());
  configs.Load();  // read only: the window program owns the file
  LoadedOptions loaded(configs.DataPath());
  switch (cli.command) {
    case CliCommand::Categories: return RunCategories(cli, loaded);
    case CliCommand::Scan: return RunScan(cli, loaded, configs);
    case CliCommand::Clean: return RunClean(cli, loaded, configs);
    case CliCommand::Help:
    case CliCommand::Schedule: break;
  }
  return kExitDone;
}
