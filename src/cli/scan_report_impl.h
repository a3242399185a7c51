#pragma once

#include "engine/app_categories.h"
#include "engine/ext_cleaner.h"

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
