#pragma once

#include <QHash>
#include <QString>

#include <sys/types.h>

// What the system knows about block devices. The folders are parameters so
// that the rules can be tried on fixture trees; the system's are the defaults.
namespace platform {

// Whether the folder of block devices (/sys/dev/block/) has the device.
bool IsKnownBlockDevice(dev_t device,
                        const QString& sysBlockFolder = QStringLiteral("/sys/dev/block/"));

// Whether the device's medium can be removed. A partition carries no flag of
// its own; its disk does.
bool IsRemovableBlockDevice(dev_t device,
                            const QString& sysBlockFolder = QStringLiteral("/sys/dev/block/"));

// Device -> file-system label, from udev's links named after the labels
// (escaped as \xHH) that point at the device nodes.
QHash<dev_t, QString> ReadVolumeLabels(
    const QString& byLabelFolder = QStringLiteral("/dev/disk/by-label/"));

}  // namespace platform
