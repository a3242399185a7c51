#include "engine/ext_scan_items.h"

#include "util/path_utils.h"

QString TZKRExtCleanerScanFileItem::Path() const { return FPathItem ? FPathItem->Path() : QString(); }

QString TZKRExtCleanerScanFileItem::FullFileName() const {
  return IncludeBackslash(Path()) + FFileName;
}
