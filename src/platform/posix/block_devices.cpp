#include "platform/posix/block_devices.h"

#include "platform/file_names.h"
#include "platform/posix/mount_info.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace platform {

namespace {

QString DeviceFolder(dev_t device, const QString& sysBlockFolder) {
  return QDir(sysBlockFolder)
      .filePath(QStringLiteral("%1:%2").arg(major(device)).arg(minor(device)));
}

bool ReadFlag(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) && file.readAll().trimmed() == "1";
}

}  // namespace

bool IsKnownBlockDevice(dev_t device, const QString& sysBlockFolder) {
  return QFileInfo::exists(DeviceFolder(device, sysBlockFolder));
}

bool IsRemovableBlockDevice(dev_t device, const QString& sysBlockFolder) {
  // The device entry links into the device tree, where a partition's folder
  // lies inside its disk's.
  QString folder = QFileInfo(DeviceFolder(device, sysBlockFolder)).canonicalFilePath();
  if (folder.isEmpty()) return false;
  if (QFileInfo::exists(folder + QStringLiteral("/partition"))) folder = QFileInfo(folder).path();
  return ReadFlag(folder + QStringLiteral("/removable"));
}

QHash<dev_t, QString> ReadVolumeLabels(const QString& byLabelFolder) {
  QHash<dev_t, QString> labels;
  const QDir folder(byLabelFolder);
  const QStringList names =
      folder.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
  for (const QString& name : names) {
    struct stat st {};
    if (::stat(TextToNative(folder.filePath(name)).constData(), &st) == 0 && S_ISBLK(st.st_mode))
      labels.insert(st.st_rdev, NativeToText(DecodeHexEscapes(TextToNative(name))));
  }
  return labels;
}

}  // namespace platform
