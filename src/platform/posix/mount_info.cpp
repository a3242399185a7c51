#include "platform/posix/mount_info.h"

#include "platform/posix/hex_digit.h"
#include "platform/volumes.h"

#include <QFile>
#include <QHash>
#include <QLatin1String>

#include <algorithm>
#include <span>

namespace platform {

namespace {

// Kernel interfaces and desktop portals: no storage of their own.
constexpr const char* kPseudoFileSystems[] = {
    "proc",       "sysfs",       "devtmpfs",       "devpts",       "cgroup",    "cgroup2",
    "cpuset",     "securityfs",  "debugfs",        "tracefs",      "configfs",  "fusectl",
    "mqueue",     "hugetlbfs",   "pstore",         "bpf",          "autofs",    "binfmt_misc",
    "efivarfs",   "nsfs",        "rpc_pipefs",     "nfsd",         "selinuxfs", "smackfs",
    "apparmorfs", "sockfs",      "pipefs",         "anon_inodefs", "usbfs",     "xenfs",
    "fuse.lxcfs", "fuse.portal", "fuse.gvfsd-fuse"};

// rootfs: the initial RAM file system, the root itself on systems that never
// switch to a disk.
constexpr const char* kRamFileSystems[] = {"tmpfs", "ramfs", "rootfs"};

constexpr const char* kDiscFileSystems[] = {"iso9660", "udf"};

// Network file systems and the shares of a virtual machine's host.
constexpr const char* kRemoteFileSystems[] = {
    "nfs",       "nfs4",           "cifs",        "smb3",      "smbfs",      "ncpfs",
    "sshfs",     "fuse.sshfs",     "9p",          "virtiofs",  "ceph",       "fuse.ceph",
    "glusterfs", "fuse.glusterfs", "afs",         "coda",      "davfs",      "fuse.davfs",
    "fuse.s3fs", "fuse.rclone",    "lustre",      "orangefs",  "vboxsf",     "vmhgfs",
    "fuse.vmhgfs-fuse"};

bool IsOctalDigit(char c) {
  return c >= '0' && c <= '7';
}

// Copies the field, replacing each backslash escape of the given length that
// decode accepts (a byte value) by that byte; anything else is kept as is.
template <typename Decode>
QByteArray DecodeEscapes(QByteArrayView field, qsizetype length, Decode decode) {
  QByteArray out;
  out.reserve(field.size());
  for (qsizetype i = 0; i < field.size(); ++i) {
    const int byte =
        field[i] == '\\' && i + length <= field.size() ? decode(field.sliced(i, length)) : -1;
    if (byte < 0) {
      out.append(field[i]);
    } else {
      out.append(char(byte));
      i += length - 1;
    }
  }
  return out;
}

std::vector<QByteArrayView> Split(QByteArrayView text, char separator) {
  std::vector<QByteArrayView> parts;
  qsizetype start = 0;
  for (qsizetype end; (end = text.indexOf(separator, start)) >= 0; start = end + 1)
    parts.push_back(text.sliced(start, end - start));
  parts.push_back(text.sliced(start));
  return parts;
}

bool IsOneOf(QStringView value, std::span<const char* const> names) {
  return std::any_of(names.begin(), names.end(),
                     [value](const char* name) { return value == QLatin1String(name); });
}

bool ParseDeviceNumber(QByteArrayView field, MountEntry& entry) {
  const qsizetype colon = field.indexOf(':');
  if (colon <= 0) return false;
  bool majorOk = false;
  bool minorOk = false;
  entry.major = field.first(colon).toUInt(&majorOk);
  entry.minor = field.sliced(colon + 1).toUInt(&minorOk);
  return majorOk && minorOk;
}

// Fields: id parent major:minor root mount-point options [optional...] - type source super-options
bool ParseLine(QByteArrayView line, MountEntry& entry) {
  const std::vector<QByteArrayView> fields = Split(line, ' ');  // escapes keep spaces out
  if (fields.size() < 6) return false;
  const auto separator = std::find(fields.begin() + 6, fields.end(), QByteArrayView("-"));
  if (fields.end() - separator < 3) return false;
  if (!ParseDeviceNumber(fields[2], entry) || fields[4].isEmpty()) return false;
  entry.mountPoint = DecodeOctalEscapes(fields[4]);
  entry.fsType = QString::fromUtf8(DecodeOctalEscapes(separator[1]));
  entry.source = DecodeOctalEscapes(separator[2]);
  return !entry.fsType.isEmpty();
}

bool IsAtOrBelow(QByteArrayView path, QByteArrayView folder) {
  return path.startsWith(folder) && (path.size() == folder.size() || path[folder.size()] == '/');
}

}  // namespace

QByteArray DecodeOctalEscapes(QByteArrayView field) {
  return DecodeEscapes(field, 4, [](QByteArrayView escape) {
    if (!IsOctalDigit(escape[1]) || !IsOctalDigit(escape[2]) || !IsOctalDigit(escape[3])) return -1;
    return ((escape[1] - '0') << 6) | ((escape[2] - '0') << 3) | (escape[3] - '0');
  });
}

QByteArray DecodeHexEscapes(QByteArrayView field) {
  return DecodeEscapes(field, 4, [](QByteArrayView escape) {
    if (escape[1] != 'x' || HexValue(escape[2]) < 0 || HexValue(escape[3]) < 0) return -1;
    return (HexValue(escape[2]) << 4) | HexValue(escape[3]);
  });
}

QByteArray ReadMountInfo() {
  QFile file(QStringLiteral("/proc/self/mountinfo"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

std::vector<MountEntry> ParseMountInfo(QByteArrayView text) {
  std::vector<MountEntry> entries;
  for (QByteArrayView line : Split(text, '\n')) {
    MountEntry entry;
    if (ParseLine(line, entry)) entries.push_back(std::move(entry));
  }
  return entries;
}

bool IsPseudoFileSystem(QStringView fsType) {
  return IsOneOf(fsType, kPseudoFileSystems);
}

bool IsInPseudoTree(QByteArrayView mountPoint) {
  return IsAtOrBelow(mountPoint, "/proc") || IsAtOrBelow(mountPoint, "/sys") ||
         IsAtOrBelow(mountPoint, "/dev");
}

quint32 DriveTypeOfFileSystem(QStringView fsType) {
  if (IsOneOf(fsType, kRamFileSystems)) return DRIVE_RAMDISK;
  if (IsOneOf(fsType, kDiscFileSystems)) return DRIVE_CDROM;
  if (IsOneOf(fsType, kRemoteFileSystems)) return DRIVE_REMOTE;
  return DRIVE_UNKNOWN;
}

std::vector<MountEntry> FoldStackedMounts(const std::vector<MountEntry>& entries) {
  std::vector<MountEntry> folded;
  QHash<QByteArray, size_t> positions;
  for (const MountEntry& entry : entries) {
    const auto known = positions.constFind(entry.mountPoint);
    if (known != positions.cend()) {
      folded[*known] = entry;
    } else {
      positions.insert(entry.mountPoint, folded.size());
      folded.push_back(entry);
    }
  }
  return folded;
}

std::vector<MountEntry> SelectVolumeMounts(
    const std::vector<MountEntry>& entries,
    const std::function<bool(const MountEntry&)>& isDirectory) {
  std::vector<MountEntry> volumes;
  for (MountEntry& entry : FoldStackedMounts(entries)) {
    if (IsPseudoFileSystem(entry.fsType) || IsInPseudoTree(entry.mountPoint)) continue;
    if (!isDirectory(entry)) continue;
    volumes.push_back(std::move(entry));
  }
  return volumes;
}

}  // namespace platform
