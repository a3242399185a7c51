#include "cli/scan_report.h"

qint64 ScanReport::TotalFiles() const {
  qint64 total = 0;
  for (const CategoryResult& category : categories) total += category.files;
  return total;
}

qint64 ScanReport::TotalBytes() const {
  qint64 total = 0;
  for (const CategoryResult& category : categories) total += category.bytes;
  return total;
}
