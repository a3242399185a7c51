#include "platform/volumes.h"

#include "platform/file_names.h"
#include "platform/posix/block_devices.h"
#include "platform/posix/folder_text.h"
#include "platform/posix/mount_info.h"

#include <QHash>

#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>

#include <chrono>
#include <future>
#include <limits>
#include <system_error>
#include <thread>

namespace platform {

namespace {

// A dead server can hang statfs for minutes; a remote volume that does not
// answer within this time is listed without its figures.
constexpr auto kRemoteQueryTimeout = std::chrono::seconds(2);

struct FileSystemFacts {
  bool ok = false;
  quint32 idLow = 0;  // low 32 bits of the 64-bit file-system id
  quint32 maxNameLength = 0;
  qint64 totalSpace = 0;
  qint64 freeSpace = 0;
  qint64 availSpace = 0;
};

qint64 Bytes(quint64 blocks, quint64 blockSize) {
  constexpr quint64 kMax = std::numeric_limits<qint64>::max();
  if (blockSize != 0 && blocks > kMax / blockSize) return qint64(kMax);
  return qint64(blocks * blockSize);
}

bool IsRemote(const MountEntry& mount) {
  return DriveTypeOfFileSystem(mount.fsType) == DRIVE_REMOTE;
}

// A failed stat (a mount of another user, say) still counts: the mount exists.
// Remote mount points are not probed, since stat on a dead server may hang.
bool IsDirectoryMountPoint(const MountEntry& mount) {
  if (IsRemote(mount)) return true;
  struct stat st {};
  return ::stat(mount.mountPoint.constData(), &st) != 0 || S_ISDIR(st.st_mode);
}

FileSystemFacts QueryFileSystem(const QByteArray& path) {
  struct statfs fs {};
  if (::statfs(path.constData(), &fs) != 0) return {};
  // The counts are in fragment-size units; a kernel that reports none counts blocks.
  const quint64 blockSize = quint64(fs.f_frsize ? fs.f_frsize : fs.f_bsize);
  FileSystemFacts facts;
  facts.ok = true;
  // The 64-bit id reads as the first 32-bit word followed by the second, so
  // its low half is the second word.
  facts.idLow = quint32(fs.f_fsid.__val[1]);
  facts.maxNameLength = quint32(fs.f_namelen);
  facts.totalSpace = Bytes(fs.f_blocks, blockSize);
  facts.freeSpace = Bytes(fs.f_bfree, blockSize);
  facts.availSpace = Bytes(fs.f_bavail, blockSize);
  return facts;
}

// Runs the query on a thread of its own that is left behind when the server
// does not answer in time; it ends whenever the call returns.
FileSystemFacts QueryFileSystemWithTimeout(const QByteArray& path) {
  try {
    std::promise<FileSystemFacts> promise;
    std::future<FileSystemFacts> answer = promise.get_future();
    std::thread([path, promise = std::move(promise)]() mutable {
      promise.set_value(QueryFileSystem(path));
    }).detach();
    if (answer.wait_for(kRemoteQueryTimeout) != std::future_status::ready) return {};
    return answer.get();
  } catch (const std::system_error&) {
    return {};
  }
}

// The block device that holds a local file system, 0 when there is none.
// Some file systems (btrfs) report an anonymous device number, so the source
// device node is the second choice.
dev_t BackingDevice(const MountEntry& mount) {
  const dev_t reported = makedev(mount.major, mount.minor);
  if (mount.major != 0 && IsKnownBlockDevice(reported)) return reported;
  struct stat st {};
  if (mount.source.startsWith("/dev/") && ::stat(mount.source.constData(), &st) == 0 &&
      S_ISBLK(st.st_mode))
    return st.st_rdev;
  return 0;
}

quint32 DriveTypeOf(const MountEntry& mount, dev_t device) {
  const quint32 byFileSystem = DriveTypeOfFileSystem(mount.fsType);
  if (byFileSystem != DRIVE_UNKNOWN) return byFileSystem;
  return device != 0 && IsRemovableBlockDevice(device) ? DRIVE_REMOVABLE : DRIVE_FIXED;
}

QString SerialText(quint32 id) {
  return QStringLiteral("%1").arg(id, 8, 16, QLatin1Char('0')).toUpper();
}

VolumeRecord RecordOf(const MountEntry& mount, const QHash<dev_t, QString>& labels) {
  VolumeRecord record;
  record.root = WithSeparator(NativeToText(mount.mountPoint));
  const bool remote = IsRemote(mount);
  const dev_t device = remote ? 0 : BackingDevice(mount);
  record.driveType = DriveTypeOf(mount, device);
  const FileSystemFacts facts =
      remote ? QueryFileSystemWithTimeout(mount.mountPoint) : QueryFileSystem(mount.mountPoint);
  if (!facts.ok) return record;
  record.queried = true;
  record.label = device != 0 ? labels.value(device) : QString();
  record.serialNumber = SerialText(facts.idLow);
  record.maxFileNameLength = facts.maxNameLength;
  record.fileSystemName = mount.fsType;
  record.spaceKnown = true;
  record.totalSpace = facts.totalSpace;
  record.freeSpace = facts.freeSpace;
  record.availSpace = facts.availSpace;
  return record;
}

}  // namespace

std::vector<VolumeRecord> ListVolumes() {
  const std::vector<MountEntry> mounts =
      SelectVolumeMounts(ParseMountInfo(ReadMountInfo()), IsDirectoryMountPoint);
  const QHash<dev_t, QString> labels = ReadVolumeLabels();
  std::vector<VolumeRecord> records;
  records.reserve(mounts.size());
  for (const MountEntry& mount : mounts) records.push_back(RecordOf(mount, labels));
  return records;
}

QString SystemVolumeRoot() {
  return QStringLiteral("/");
}

}  // namespace platform
