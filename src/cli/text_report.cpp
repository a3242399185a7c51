#include "cli/text_report.h"

#include "cli/category_info.h"
#include "cli/clean_runner.h"
#include "cli/safe_text.h"
#include "cli/scan_report.h"
#include "engine/app_categories.h"
#include "localisation/string_table.h"
#include "options/app_options.h"
#include "util/file_time.h"
#include "util/format_engine.h"
#include "util/format_size.h"

#include <initializer_list>

namespace {

QString Format(const QString& format, std::initializer_list<FormatArg> args) {
  return FormatText(format, std::span(args.begin(), args.size())).value_or(format);
}

void Line(std::FILE* out, const QString& text) {
  const QByteArray bytes = text.toUtf8();
  std::fwrite(bytes.constData(), 1, size_t(bytes.size()), out);
  std::fputc('\n', out);
}

QString CategoryLine(const CategoryResult& category) {
  return Format(ForCount(category.files, STR_ZKRForm_3, STR_ZKRForm_3_One), {FormatArg::Text(CategoryName(category.id).trimmed()),
                                FormatArg::Int64(category.files),
                                FormatArg::Text(FormatSize(category.bytes))});
}

void WriteCategories(std::FILE* out, const ScanReport& report, bool list) {
  for (const CategoryResult& category : report.categories) {
    Line(out, CategoryLine(category));
    if (!list) continue;
    ForEachFile(report, category, [out](const FoundFile& file) {
      Line(out, QStringLiteral("  ") + SafeText(file.path));
    });
  }
}

void WriteScanTotals(std::FILE* out, const ScanReport& report) {
  Line(out, Format(ForCount(report.TotalFiles(), STR_ZKRForm_5, STR_ZKRForm_5_One), {FormatArg::Int64(report.TotalFiles()),
                                   FormatArg::Text(FormatSize(report.TotalBytes()))}));
  if (report.kept > 0) Line(out, QStringLiteral("%1 recent or live files kept").arg(report.kept));
}

void WriteTrash(std::FILE* out, const platform::EmptyTrashReport& trash) {
  Line(out, QStringLiteral("Recycle bin emptied: %1 items, %2 files, %3")
                .arg(trash.itemsRemoved)
                .arg(trash.filesRemoved)
                .arg(FormatSize(trash.bytesRemoved)));
  for (const platform::TrashLeftover& left : trash.left)
    Line(out, QStringLiteral("  left: %1 (%2)").arg(SafeText(left.path), left.reason));
}

}  // namespace

void WriteScanText(std::FILE* out, const ScanReport& report, bool list) {
  WriteCategories(out, report, list);
  WriteScanTotals(out, report);
  std::fflush(out);
}

void WriteCleanText(std::FILE* out, const ScanReport& report, const CleanResult& clean, bool list) {
  WriteCategories(out, report, false);
  WriteScanTotals(out, report);
  if (clean.trash) WriteTrash(out, *clean.trash);
  if (list)
    for (const QString& path : clean.deleted) Line(out, QStringLiteral("deleted: ") + SafeText(path));
  for (const LeftFile& file : clean.left)
    Line(out, QStringLiteral("left: %1 (%2)").arg(SafeText(file.path), platform::DeleteResultText(file.reason)));
  Line(out, QStringLiteral("%1 files are cleaned. [%2]").arg(clean.deletedFiles).arg(FormatSize(clean.deletedBytes)));
  if (!clean.left.empty()) Line(out, QStringLiteral("%1 files were not deleted.").arg(clean.left.size()));
  std::fflush(out);
}

void WriteCategoriesText(std::FILE* out, const TZKRAppCleaner& cleaner, const TZKRAppOptions& options) {
  for (int id = 0; id < kAppCategoryCount; ++id) {
    const std::vector<CliDir> folders = CategoryFolders(id, cleaner, options);
    Line(out, QStringLiteral("%1  %2").arg(id, 2).arg(CategoryName(id).trimmed()));
    if (folders.empty()) Line(out, QStringLiteral("      (%1)").arg(NoFolderNote(id)));
    for (const CliDir& folder : folders)
      Line(out, QStringLiteral("      ") + SafeText(folder.path) +
                    (folder.includeSub ? QString() : QStringLiteral(" (without subfolders)")));
  }
  std::fflush(out);
}

void WriteLastCleanTime(std::FILE* out, const TZKRAppOptions& options) {
  const QString when = FileTimeToLocalDateTime(options.LastCleanTime()).toString(Qt::ISODate);
  Line(out, Format(STR_ZKRForm_Label_Status1, {FormatArg::Text(when)}));
  std::fflush(out);
}
