#pragma once

#include <QString>
#include <QtGlobal>

#include <vector>

namespace platform {

enum DriveType : quint32 {
  DRIVE_UNKNOWN = 0,
  DRIVE_NO_ROOT_DIR = 1,
  DRIVE_REMOVABLE = 2,
  DRIVE_FIXED = 3,
  DRIVE_REMOTE = 4,
  DRIVE_CDROM = 5,
  DRIVE_RAMDISK = 6,
};

struct VolumeRecord {
  QString root;         // the mount point, with trailing separator
  quint32 driveType = DRIVE_UNKNOWN;
  bool queried = false; // label, serial, name length and file system known
  QString label;
  QString serialNumber; // 8 upper-case hexadecimal digits
  quint32 maxFileNameLength = 0;
  QString fileSystemName;
  bool spaceKnown = false;
  qint64 totalSpace = 0;
  qint64 freeSpace = 0;
  qint64 availSpace = 0;
};

// The mounted volumes in the system's order, pseudo file systems left out.
std::vector<VolumeRecord> ListVolumes();

// The root of the volume that holds the system (on Linux "/").
QString SystemVolumeRoot();

}  // namespace platform
