#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <functional>
#include <vector>

// Rules over the kernel's mount table (/proc/self/mountinfo): parsing, which
// mounts are volumes, and what the file-system type alone says about the
// drive type. Apart from reading the table, no file-system access here, so
// every rule is testable on fixture text.
namespace platform {

struct MountEntry {
  QByteArray mountPoint;  // native bytes, escapes decoded
  QByteArray source;      // native bytes, escapes decoded ("/dev/sda1", "server:/x", "tmpfs")
  QString fsType;         // "ext4", "fuse.sshfs", ...
  quint32 major = 0;      // device number st_dev of the file system
  quint32 minor = 0;
};

// Decodes the kernel's "\ooo" octal escapes (space, tab, newline, backslash).
QByteArray DecodeOctalEscapes(QByteArrayView field);

// Decodes udev's "\xHH" escapes, as in /dev/disk/by-label/ link names.
QByteArray DecodeHexEscapes(QByteArrayView field);

// The mount table of this process's mount namespace; empty when unreadable.
QByteArray ReadMountInfo();

// The lines of a mountinfo text in their order; malformed lines are skipped.
std::vector<MountEntry> ParseMountInfo(QByteArrayView text);

// File systems without storage of their own (kernel interfaces, portals).
bool IsPseudoFileSystem(QStringView fsType);

// Whether the mount point lies at or below /proc, /sys or /dev.
bool IsInPseudoTree(QByteArrayView mountPoint);

// The drive type the file-system type decides on its own (remote, CD-ROM,
// RAM disk); DRIVE_UNKNOWN when it depends on the backing device.
quint32 DriveTypeOfFileSystem(QStringView fsType);

// One entry per mount point, at the position of its first mount, carrying
// the data of its last mount (the one that is visible).
std::vector<MountEntry> FoldStackedMounts(const std::vector<MountEntry>& entries);

// The mounts that are volumes: stacked mounts folded, then pseudo file
// systems, pseudo trees and mount points isDirectory rejects left out.
std::vector<MountEntry> SelectVolumeMounts(
    const std::vector<MountEntry>& entries,
    const std::function<bool(const MountEntry&)>& isDirectory);

}  // namespace platform
