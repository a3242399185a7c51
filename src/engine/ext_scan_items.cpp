#include "engine/ext_scan_items.h"

#include "platform/file_names.h"
#include "util/path_utils.h"

namespace {

const QString& NoText() {
  static const QString empty;
  return empty;
}

}  // namespace

const QString& TZKRExtCleanerScanPathItem::Ext(int index) const {
  if (!FShared || index < 0 || size_t(index) >= FShared->exts.size()) return NoText();
  return FShared->exts[size_t(index)];
}

const QString& TZKRExtCleanerScanFileItem::Ext() const {
  return FPathItem ? FPathItem->Ext(int(FExtIndex)) : NoText();
}

QString TZKRExtCleanerScanFileItem::FileName() const { return platform::NativeToText(NativeFileName()); }

platform::FileIdentity TZKRExtCleanerScanFileItem::Identity() const {
  quint64 device = FPathItem ? FPathItem->Device() : 0;
  if (FOwnDevice && FPathItem && FPathItem->FShared) {
    const auto& devices = FPathItem->FShared->devices;
    const auto it = devices.find(this);
    if (it != devices.end()) device = it->second;
  }
  return {device, FInode, platform::FileKind(FKind)};
}

QString TZKRExtCleanerScanFileItem::Path() const { return FPathItem ? FPathItem->Path() : QString(); }

QString TZKRExtCleanerScanFileItem::FullFileName() const {
  return IncludeBackslash(Path()) + FileName();
}
