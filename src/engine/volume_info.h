#pragma once

#include "platform/volumes.h"

#include <QString>
#include <QtGlobal>

// One volume (drive root) with its type, label, serial number, file system
// and space figures. Read-only once made; TZunVolumeInfos fills it.
class TZunVolumeInfo {
public:
  // Every field empty or 0.
  TZunVolumeInfo() = default;
  // The volume a platform record describes: the root keeps its trailing
  // separator unless the volume could be queried (a bare "/" is kept whole).
  explicit TZunVolumeInfo(const platform::VolumeRecord& record);

  quint32 DriveType() const { return FDriveType; }
  QString VolumeName() const { return FVolumeName; }
  QString VolumeLabel() const { return FVolumeLabel; }
  QString SerialNumber() const { return FSerialNumber; }
  quint32 MaxFileNameLength() const { return FMaxFileNameLength; }
  QString FileSystemName() const { return FFileSystemName; }
  qint64 TotalSpace() const { return FTotalSpace; }
  qint64 FreeSpace() const { return FFreeSpace; }
  qint64 AvailSpace() const { return FAvailSpace; }

private:
  quint32 FDriveType = 0;
  QString FVolumeName;
  QString FVolumeLabel;
  QString FSerialNumber;
  quint32 FMaxFileNameLength = 0;
  QString FFileSystemName;
  qint64 FTotalSpace = 0;
  qint64 FFreeSpace = 0;
  qint64 FAvailSpace = 0;
};
