#include "engine/volume_info.h"

#include "util/path_utils.h"

namespace {

// The root without its trailing separator; the root of the whole tree ("/")
// stays as it is, since nothing would be left of it.
QString RootWithoutSeparator(const QString& root) {
  return root.size() > 1 ? ExcludeBackslash(root) : root;
}

}  // namespace

TZunVolumeInfo::TZunVolumeInfo(const platform::VolumeRecord& record)
    : FDriveType(record.driveType), FVolumeName(record.root) {
  if (!record.queried) return;
  FVolumeName = RootWithoutSeparator(record.root);
  FVolumeLabel = record.label;
  FSerialNumber = record.serialNumber;
  FMaxFileNameLength = record.maxFileNameLength;
  FFileSystemName = record.fileSystemName;
  if (!record.spaceKnown) return;
  FTotalSpace = record.totalSpace;
  FFreeSpace = record.freeSpace;
  FAvailSpace = record.availSpace;
}
