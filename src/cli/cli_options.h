#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>
#include <vector>

enum class CliCommand { Help, Categories, Scan, Clean, Schedule };

// What "schedule" does: show the schedule, remove it, or set it.
enum class SchedulePeriod { Show, Off, Daily, Weekly, Monthly };

// Which application-file categories a scan or clean covers.
enum class CategorySource {
  Options,      // the options' selection (none stored means the first four)
  Listed,       // --categories
  Recommended,  // --recommended
  All,          // --all
  None,         // --ext alone: the extension scan only
};

// A folder for the extension scan, from the command line or the options.
struct CliDir {
  QString path;  // from the command line: absolute, without "." or ".." components
  bool includeSub = true;
};

// Changes to the options' extension-scan rules for one run.
struct ExtOverrides {
  std::vector<CliDir> dirs;   // replace the options' checked folders when not empty
  QStringList exts;           // replace the options' checked extensions when not empty
  std::optional<quint32> fileAttribute;
  std::optional<qint32> ignoreInDays;

  bool Any() const { return !dirs.empty() || !exts.isEmpty() || fileAttribute || ignoreInDays; }
};

struct CliOptions {
  CliCommand command = CliCommand::Help;
  CategorySource categories = CategorySource::Options;
  quint32 listedBits = 0;  // for CategorySource::Listed: bits of ids 0..9
  bool ext = false;        // run the extension scan (--ext, or id 10 listed)
  ExtOverrides overrides;
  bool list = false;
  bool json = false;
  bool yes = false;
  SchedulePeriod period = SchedulePeriod::Show;
  // The selection options as "--name" or "--name=value" words, --dir paths
  // made absolute: what a later run needs to scan the same things.
  QStringList selectionArgs;
};

struct CliParseResult {
  std::optional<CliOptions> options;  // empty on a usage error
  QString error;
};

// args: the arguments after the program name, as lossless text. currentFolder
// (ending with the separator) makes relative --dir paths absolute.
CliParseResult ParseCliArgs(const QStringList& args, const QString& currentFolder);

QString UsageText();

// "daily", "weekly" or "monthly" of a period that sets a schedule.
QString PeriodName(SchedulePeriod period);

// A folder path made absolute against base and freed of ".", ".." and
// repeated separators, by text only (nothing is resolved on disk).
QString AbsoluteCleanPath(const QString& path, const QString& base);

// "HIDDEN;SYSTEM" style words (any case, ";" or "," between) or a number
// (decimal or 0x hexadecimal). Empty on an unknown word or a bad number.
std::optional<quint32> ParseAttributeMask(const QString& text);
