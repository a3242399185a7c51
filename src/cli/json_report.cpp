#include "cli/json_report.h"

#include "cli/category_info.h"
#include "cli/clean_runner.h"
#include "cli/json_writer.h"
#include "cli/scan_report.h"
#include "engine/app_categories.h"
#include "util/format_size.h"

namespace {

void WriteAmount(JsonWriter& json, qint64 files, qint64 bytes) {
  json.Key(u"files");
  json.Int(files);
  json.Key(u"bytes");
  json.Int(bytes);
  json.Key(u"size");
  json.String(FormatSize(bytes));
}

void WriteCategory(JsonWriter& json, const ScanReport& report, const CategoryResult& category, bool list) {
  json.BeginObject();
  json.Key(u"id");
  json.Int(category.id);
  json.Key(u"name");
  json.String(CategoryName(category.id));
  WriteAmount(json, category.files, category.bytes);
  if (list) {
    json.Key(u"paths");
    json.BeginArray();
    ForEachFile(report, category, [&json](const FoundFile& file) { json.String(file.path); });
    json.EndArray();
  }
  json.EndObject();
}

void WriteScanMembers(JsonWriter& json, const ScanReport& report, bool list, QStringView command) {
  json.Key(u"command");
  json.String(command);
  json.Key(u"stopped");
  json.Bool(report.stopped);
  json.Key(u"categories");
  json.BeginArray();
  for (const CategoryResult& category : report.categories) WriteCategory(json, report, category, list);
  json.EndArray();
  json.Key(u"total");
  json.BeginObject();
  WriteAmount(json, report.TotalFiles(), report.TotalBytes());
  json.EndObject();
  json.Key(u"kept");
  json.Int(report.kept);
}

void WriteTrash(JsonWriter& json, const platform::EmptyTrashReport& trash) {
  json.Key(u"recycleBin");
  json.BeginObject();
  json.Key(u"items");
  json.Int(trash.itemsRemoved);
  WriteAmount(json, trash.filesRemoved, trash.bytesRemoved);
  json.Key(u"left");
  json.BeginArray();
  for (const platform::TrashLeftover& left : trash.left) {
    json.BeginObject();
    json.Key(u"path");
    json.String(left.path);
    json.Key(u"reason");
    json.String(left.reason);
    json.EndObject();
  }
  json.EndArray();
  json.EndObject();
}

void WriteLeft(JsonWriter& json, const std::vector<LeftFile>& left) {
  json.Key(u"left");
  json.BeginArray();
  for (const LeftFile& file : left) {
    json.BeginObject();
    json.Key(u"path");
    json.String(file.path);
    json.Key(u"category");
    json.Int(file.category);
    json.Key(u"reason");
    json.String(platform::DeleteResultText(file.reason));
    json.EndObject();
  }
  json.EndArray();
}

}  // namespace

void WriteScanJson(std::FILE* out, const ScanReport& report, bool list) {
  JsonWriter json(out);
  json.BeginObject();
  WriteScanMembers(json, report, list, u"scan");
  json.EndObject();
  json.Finish();
}

void WriteCleanJson(std::FILE* out, const ScanReport& report, const CleanResult& clean, bool list,
                    bool lastCleanStored) {
  JsonWriter json(out);
  json.BeginObject();
  WriteScanMembers(json, report, list, u"clean");
  json.Key(u"cleanStopped");
  json.Bool(clean.stopped);
  if (clean.trash) WriteTrash(json, *clean.trash);
  json.Key(u"cleaned");
  json.BeginObject();
  WriteAmount(json, clean.deletedFiles, clean.deletedBytes);
  json.EndObject();
  if (list) {
    json.Key(u"deleted");
    json.BeginArray();
    for (const QString& path : clean.deleted) json.String(path);
    json.EndArray();
  }
  WriteLeft(json, clean.left);
  json.Key(u"lastCleanTimeStored");
  json.Bool(lastCleanStored);
  json.EndObject();
  json.Finish();
}

void WriteCategoriesJson(std::FILE* out, const TZKRAppCleaner& cleaner, const TZKRAppOptions& options) {
  JsonWriter json(out);
  json.BeginObject();
  json.Key(u"categories");
  json.BeginArray();
  for (int id = 0; id < kAppCategoryCount; ++id) {
    const std::vector<CliDir> folders = CategoryFolders(id, cleaner, options);
    json.BeginObject();
    json.Key(u"id");
    json.Int(id);
    json.Key(u"name");
    json.String(CategoryName(id));
    json.Key(u"folders");
    json.BeginArray();
    for (const CliDir& folder : folders) {
      json.BeginObject();
      json.Key(u"path");
      json.String(folder.path);
      json.Key(u"subfolders");
      json.Bool(folder.includeSub);
      json.EndObject();
    }
    json.EndArray();
    if (folders.empty()) {
      json.Key(u"note");
      json.String(NoFolderNote(id));
    }
    json.EndObject();
  }
  json.EndArray();
  json.EndObject();
  json.Finish();
}
