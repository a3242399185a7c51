#include "cli/cli_options.h"

#include "engine/app_categories.h"
#include "util/text_utils.h"

#include <algorithm>
#include <array>

namespace {

const QString kNoSubSuffix = QStringLiteral(":nosub");

struct AttributeWord {
  const char16_t* word;
  quint32 bit;
};
constexpr std::array<AttributeWord, 6> kAttributeWords = {{
    {u"NORMAL", 0x80},
    {u"HIDDEN", 0x02},
    {u"READONLY", 0x01},
    {u"SYSTEM", 0x04},
    {u"ARCHIVE", 0x20},
    {u"ENCRYPTED", 0x4000},
}};

enum class OptionKind { Flag, Value };

struct OptionSpec {
  const char16_t* name;
  OptionKind kind;
  bool forScan;        // scan and clean
  bool forCategories;  // the categories command
  bool forCleanOnly;
  bool forSchedule;    // the selection of a schedule
};

constexpr std::array<OptionSpec, 13> kOptionSpecs = {{
    {u"--categories", OptionKind::Value, true, false, false, true},
    {u"--recommended", OptionKind::Flag, true, false, false, true},
    {u"--all", OptionKind::Flag, true, false, false, true},
    {u"--ext", OptionKind::Flag, true, false, false, true},
    {u"--dir", OptionKind::Value, true, false, false, true},
    {u"--ext-entry", OptionKind::Value, true, false, false, true},
    {u"--attr", OptionKind::Value, true, false, false, true},
    {u"--ignore-days", OptionKind::Value, true, false, false, true},
    {u"--list", OptionKind::Flag, true, false, false, false},
    {u"--json", OptionKind::Flag, true, true, false, false},
    {u"--yes", OptionKind::Flag, true, false, true, false},
    {u"-y", OptionKind::Flag, true, false, true, false},
    {u"--help", OptionKind::Flag, true, true, false, true},
}};

struct PeriodWord {
  const char16_t* word;
  SchedulePeriod period;
};
constexpr std::array<PeriodWord, 4> kPeriodWords = {{
    {u"daily", SchedulePeriod::Daily},
    {u"weekly", SchedulePeriod::Weekly},
    {u"monthly", SchedulePeriod::Monthly},
    {u"off", SchedulePeriod::Off},
}};

const OptionSpec* FindOption(QStringView name) {
  for (const OptionSpec& spec : kOptionSpecs)
    if (name == QStringView(spec.name)) return &spec;
  return nullptr;
}

bool AllowedFor(const OptionSpec& spec, CliCommand command) {
  switch (command) {
    case CliCommand::Categories: return spec.forCategories;
    case CliCommand::Scan: return spec.forScan && !spec.forCleanOnly;
    case CliCommand::Clean: return spec.forScan;
    case CliCommand::Schedule: return spec.forSchedule;
    case CliCommand::Help: return false;
  }
  return false;
}

std::optional<CliCommand> CommandNamed(const QString& name) {
  if (name == u"categories") return CliCommand::Categories;
  if (name == u"scan") return CliCommand::Scan;
  if (name == u"clean") return CliCommand::Clean;
  if (name == u"schedule") return CliCommand::Schedule;
  if (name == u"help" || name == u"--help" || name == u"-h") return CliCommand::Help;
  return std::nullopt;
}

class Parser {
public:
  Parser(CliOptions& options, const QString& currentFolder)
      : options_(options), currentFolder_(currentFolder) {}

  // Empty on success, else the usage error.
  QString Apply(const OptionSpec& spec, const QString& value) {
    const QStringView name(spec.name);
    if (spec.forSchedule && name != u"--dir")
      options_.selectionArgs.append(spec.kind == OptionKind::Value ? name.toString() + u'=' + value : name.toString());
    if (name == u"--categories") {
      const QString error = SetSource(CategorySource::Listed, name);
      return error.isEmpty() ? ParseIds(value) : error;
    }
    if (name == u"--recommended") return SetSource(CategorySource::Recommended, name);
    if (name == u"--all") return SetSource(CategorySource::All, name);
    if (name == u"--ext") options_.ext = true;
    else if (name == u"--dir") return AddDir(value);
    else if (name == u"--ext-entry") return AddExt(value);
    else if (name == u"--attr") return SetAttr(value);
    else if (name == u"--ignore-days") return SetIgnoreDays(value);
    else if (name == u"--list") options_.list = true;
    else if (name == u"--json") options_.json = true;
    else if (name == u"--yes" || name == u"-y") options_.yes = true;
    return {};
  }

  QString Finish() {
    if (options_.overrides.Any() && !options_.ext)
      return QStringLiteral("--dir, --ext-entry, --attr and --ignore-days belong to the "
                            "extension scan: add --ext");
    if (!sourceGiven_ && options_.ext) options_.categories = CategorySource::None;
    return {};
  }

private:
  QString SetSource(CategorySource source, QStringView name) {
    if (sourceGiven_ && options_.categories != source)
      return QStringLiteral("choose one of --categories, --recommended and --all");
    if (sourceGiven_ && source == CategorySource::Listed)
      return name.toString() + QStringLiteral(" given twice");
    sourceGiven_ = true;
    options_.categories = source;
    switch (source) {
      case CategorySource::Recommended: options_.listedBits = kRecommendedCategoryBits; break;
      case CategorySource::All: options_.listedBits = kAppCleanerCategoryBits; break;
      default: break;
    }
    return {};
  }

  QString ParseIds(const QString& list) {
    const QStringList ids = list.split(u',');
    for (const QString& piece : ids) {
      bool ok = false;
      const int id = piece.trimmed().toInt(&ok, 10);
      if (!ok || id < 0 || id >= kAppCategoryCount)
        return QStringLiteral("--categories: \"%1\" is not a category id (0 to 10)").arg(piece);
      if (id == zacOtherFiles) options_.ext = true;
      else options_.listedBits |= AppCategoryBit(id);
    }
    return {};
  }

  QString AddDir(QString value) {
    CliDir dir;
    if (value.endsWith(kNoSubSuffix)) {
      value.chop(kNoSubSuffix.size());
      dir.includeSub = false;
    }
    if (value.isEmpty()) return QStringLiteral("--dir needs a folder");
    dir.path = AbsoluteCleanPath(value, currentFolder_);
    options_.overrides.dirs.push_back(dir);
    options_.selectionArgs.append(QStringLiteral("--dir=") + dir.path + (dir.includeSub ? QString() : kNoSubSuffix));
    return {};
  }

  QString AddExt(const QString& value) {
    if (value.trimmed().isEmpty()) return QStringLiteral("--ext-entry needs a text");
    options_.overrides.exts.append(value);
    return {};
  }

  QString SetAttr(const QString& value) {
    const std::optional<quint32> mask = ParseAttributeMask(value);
    if (!mask) return QStringLiteral("--attr: \"%1\" is neither a number nor attribute words").arg(value);
    options_.overrides.fileAttribute = mask;
    return {};
  }

  QString SetIgnoreDays(const QString& value) {
    bool ok = false;
    const qint32 days = value.trimmed().toInt(&ok, 10);
    if (!ok) return QStringLiteral("--ignore-days: \"%1\" is not a whole number").arg(value);
    options_.overrides.ignoreInDays = days;
    return {};
  }

  CliOptions& options_;
  QString currentFolder_;
  bool sourceGiven_ = false;
};

CliParseResult Failure(const QString& error) { return {std::nullopt, error}; }

// The period word after "schedule", when there is one; the index of the
// first option after it.
std::optional<qsizetype> ParsePeriod(const QStringList& args, CliOptions& options, QString& error) {
  if (args.size() < 2 || args[1].startsWith(u'-')) return 1;
  for (const PeriodWord& word : kPeriodWords)
    if (args[1] == QStringView(word.word)) {
      options.period = word.period;
      return 2;
    }
  error = QStringLiteral("schedule: \"%1\" is none of daily, weekly, monthly and off").arg(args[1]);
  return std::nullopt;
}

// A selection belongs only after a period that sets a schedule.
QString CheckSchedule(const CliOptions& options) {
  const bool sets = options.period != SchedulePeriod::Show && options.period != SchedulePeriod::Off;
  if (sets || options.selectionArgs.isEmpty()) return {};
  return options.period == SchedulePeriod::Off
             ? QStringLiteral("schedule off takes no selection")
             : QStringLiteral("schedule: give daily, weekly or monthly before the selection");
}

}  // namespace

QString AbsoluteCleanPath(const QString& path, const QString& base) {
  const QString full = path.startsWith(u'/') ? path : base + u'/' + path;
  QStringList parts;
  for (const QString& part : full.split(u'/', Qt::SkipEmptyParts)) {
    if (part == u".") continue;
    if (part == u"..") {
      if (!parts.isEmpty()) parts.removeLast();
      continue;
    }
    parts.append(part);
  }
  return u'/' + parts.join(u'/');
}

std::optional<quint32> ParseAttributeMask(const QString& text) {
  const QString trimmed = text.trimmed();
  bool ok = false;
  const quint32 number = trimmed.toUInt(&ok, 0);
  if (ok) return number;
  quint32 mask = 0;
  const QStringList words = SplitByChars(trimmed, u";,");
  if (words.isEmpty()) return std::nullopt;
  for (const QString& raw : words) {
    const QString word = raw.trimmed();
    if (word.isEmpty()) continue;
    const auto it = std::find_if(kAttributeWords.begin(), kAttributeWords.end(),
                                 [&](const AttributeWord& w) { return SameTextNoCase(word, w.word); });
    if (it == kAttributeWords.end()) return std::nullopt;
    mask |= it->bit;
  }
  return mask;
}

CliParseResult ParseCliArgs(const QStringList& args, const QString& currentFolder) {
  if (args.isEmpty()) return Failure(QStringLiteral("no command given"));
  const std::optional<CliCommand> command = CommandNamed(args.first());
  if (!command) return Failure(QStringLiteral("unknown command \"%1\"").arg(args.first()));
  CliOptions options;
  options.command = *command;
  if (*command == CliCommand::Help) {
    if (args.size() > 1) return Failure(QStringLiteral("help takes no arguments"));
    return {options, {}};
  }

  qsizetype first = 1;
  if (*command == CliCommand::Schedule) {
    QString error;
    const std::optional<qsizetype> next = ParsePeriod(args, options, error);
    if (!next) return Failure(error);
    first = *next;
  }

  Parser parser(options, currentFolder);
  for (qsizetype i = first; i < args.size(); ++i) {
    const QString& arg = args[i];
    const qsizetype eq = arg.startsWith(u"--") ? arg.indexOf(u'=') : -1;
    const QString name = eq < 0 ? arg : arg.left(eq);
    const OptionSpec* spec = FindOption(name);
    if (!spec) return Failure(QStringLiteral("unknown argument \"%1\"").arg(arg));
    if (QStringView(spec->name) == u"--help") {
      options.command = CliCommand::Help;
      return {options, {}};
    }
    if (!AllowedFor(*spec, *command))
      return Failure(QStringLiteral("%1 does not apply to \"%2\"").arg(name, args.first()));
    QString value;
    if (spec->kind == OptionKind::Value) {
      if (eq >= 0) value = arg.mid(eq + 1);
      else if (i + 1 < args.size()) value = args[++i];
      else return Failure(QStringLiteral("%1 needs a value").arg(name));
    } else if (eq >= 0) {
      return Failure(QStringLiteral("%1 takes no value").arg(name));
    }
    if (const QString error = parser.Apply(*spec, value); !error.isEmpty()) return Failure(error);
  }
  if (const QString error = parser.Finish(); !error.isEmpty()) return Failure(error);
  if (*command == CliCommand::Schedule)
    if (const QString error = CheckSchedule(options); !error.isEmpty()) return Failure(error);
  return {options, {}};
}

QString UsageText() {
  return QStringLiteral(
      "Usage: quillo-cli COMMAND [OPTIONS]\n"
      "\n"
      "Commands:\n"
      "  categories [--json]   list the categories and the folders they read here\n"
      "  scan [OPTIONS]        show what would be cleaned\n"
      "  clean [OPTIONS]       delete it (asks first; --yes for scripts)\n"
      "  schedule daily|weekly|monthly [SELECTION]\n"
      "                        clean with that selection at that interval, by a\n"
      "                        systemd user timer (replaces an earlier schedule)\n"
      "  schedule off          remove the schedule\n"
      "  schedule              show the schedule and the last scheduled run\n"
      "\n"
      "Selection (scan, clean and schedule):\n"
      "  --categories LIST     category ids, comma-separated (e.g. 0,1,2; 10 = --ext)\n"
      "  --recommended         categories 0, 1 and 2\n"
      "  --all                 categories 0 to 9\n"
      "  --ext                 the extension scan with the options' folders and\n"
      "                        extensions; alone it runs without categories\n"
      "  --dir PATH[:nosub]    extension scan folder instead of the options' (repeatable)\n"
      "  --ext-entry TEXT      name ending instead of the options' (repeatable)\n"
      "  --attr MASK           attribute mask: a number or words such as HIDDEN;SYSTEM\n"
      "  --ignore-days N       skip files accessed within the last N days\n"
      "Without a selection the options' categories are used.\n"
      "\n"
      "Output:\n"
      "  --list                every file found (and, when cleaning, every file deleted)\n"
      "  --json                one JSON document on standard output\n"
      "  --yes, -y             clean without asking\n"
      "\n"
      "Exit status: 0 done, 1 some files were left, 2 usage error, 130 stopped by Ctrl-C.\n"
      "QUILLO_PROGRAM_FOLDER=DIR reads Config/ and data/ from DIR instead of the\n"
      "program's own folder.\n");
}

QString PeriodName(SchedulePeriod period) {
  for (const PeriodWord& word : kPeriodWords)
    if (word.period == period) return QString::fromUtf16(word.word);
  return {};
}
