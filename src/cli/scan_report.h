#pragma once

#include "engine/app_categories.h"
#include "engine/ext_cleaner.h"
#include "platform/file_entry.h"
#include "platform/trash.h"

#include <QString>
#include <QtGlobal>

#include <vector>

// One file (or recycle-bin item) a scan found.
struct FoundFile {
  QString path;  // full path; for a recycle-bin item its original name
  qint64 size = 0;
  platform::FileIdentity identity;  // what a delete checks the entry against
};

// One category of a scan: ids 0 to 9 from the application cleaner, 10 for
// the extension scan.
struct CategoryResult {
  int id = 0;
  qint64 files = 0;
  qint64 bytes = 0;
  // The files of categories 0 to 9 when the run keeps them; the extension
  // scan's files stay in its cleaner's records.
  std::vector<FoundFile> kept;
};

struct ScanReport {
  std::vector<CategoryResult> categories;  // the selected ones, in id order
  // The recycle-bin items listed, when the run keeps its files: what a clean
  // may remove, and nothing else of the bin.
  std::vector<platform::TrashItem> trashItems;
  const TZKRExtCleaner* extCleaner = nullptr;
  // Entries of the temporary folder left because they were recent or live.
  qint64 kept = 0;
  bool filesKept = false;
  bool stopped = false;  // Ctrl-C ended the scan early

  qint64 TotalFiles() const;
  qint64 TotalBytes() const;
};

// Calls visit(const FoundFile&) for every file of the category, in the order
// found. Only meaningful when the report kept its files.
template <class Visit>
void ForEachFile(const ScanReport& report, const CategoryResult& category, Visit&& visit) {
  if (category.id != zacOtherFiles) {
    for (const FoundFile& file : category.kept) visit(file);
    return;
  }
  if (!report.extCleaner) return;
  FoundFile file;
  for (int i = 0; i < report.extCleaner->ScanFileItemsCount(); ++i) {
    const TZKRExtCleanerScanFileItem* item = report.extCleaner->ScanFileItems(i);
    file.path = item->FullFileName();
    file.size = qint64(item->FileSize());
    file.identity = item->Identity();
    visit(file);
  }
}
