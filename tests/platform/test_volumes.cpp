#include "platform/file_names.h"
#include "platform/posix/block_devices.h"
#include "platform/posix/mount_info.h"
#include "platform/volumes.h"
#include "support/temp_tree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <optional>
#include <tuple>

using namespace platform;

namespace {

// --- pure rules over mountinfo text ----------------------------------------

struct ParsedLine {
  const char* line;
  const char* mountPoint;
  const char* fsType;
  const char* source;
  quint32 major;
  quint32 minor;
};

TEST(MountInfoParser, ReadsFieldsAndDecodesEscapes) {
  const ParsedLine cases[] = {
      // optional fields of any number stand between the options and "-"
      {"27 1 254:1 / / rw,relatime shared:1 master:2 - ext4 /dev/sda1 rw", "/", "ext4", "/dev/sda1",
       254, 1},
      {"28 27 8:17 / /data rw - xfs /dev/sdb1 rw", "/data", "xfs", "/dev/sdb1", 8, 17},
      {"30 27 8:33 / /mnt/My\\040Disk\\011tab\\012nl\\134bs rw shared:7 - vfat "
       "/dev/sd\\040c1 rw",
       "/mnt/My Disk\ttab\nnl\\bs", "vfat", "/dev/sd c1", 8, 33},
      // an escape that is not three octal digits is kept as it stands
      {"31 27 0:40 / /odd\\08x\\7 rw - tmpfs tmpfs rw", "/odd\\08x\\7", "tmpfs", "tmpfs", 0, 40},
      {"33 27 0:52 / /home/u/net rw - nfs4 server:/export rw,vers=4.2", "/home/u/net", "nfs4",
       "server:/export", 0, 52},
      // a bind mount of a sub-folder: the root field is not the mount point
      {"34 27 8:1 /srv/www /var/www rw - ext4 /dev/sda1 rw", "/var/www", "ext4", "/dev/sda1", 8, 1},
  };
  for (const ParsedLine& c : cases) {
    SCOPED_TRACE(c.line);
    const std::vector<MountEntry> entries = ParseMountInfo(c.line);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].mountPoint, QByteArray(c.mountPoint));
    EXPECT_EQ(entries[0].fsType, QString::fromUtf8(c.fsType));
    EXPECT_EQ(entries[0].source, QByteArray(c.source));
    EXPECT_EQ(entries[0].major, c.major);
    EXPECT_EQ(entries[0].minor, c.minor);
  }
}

TEST(MountInfoParser, SkipsMalformedLines) {
  const char* const malformed[] = {
      "",
      "garbage",
      "27 1 254:1 / / rw,relatime ext4 /dev/sda1 rw",  // no separator
      "27 1 254:1 / / rw - ext4",                      // no source
      "27 1 nodev / / rw - ext4 /dev/sda1 rw",         // no device number
      "27 1 254:1 / / - ext4 /dev/sda1 rw",            // options missing
  };
  for (const char* line : malformed) {
    SCOPED_TRACE(line);
    EXPECT_TRUE(ParseMountInfo(line).empty());
  }
  EXPECT_EQ(ParseMountInfo("garbage\n28 27 8:17 / /data rw - xfs /dev/sdb1 rw\n\n").size(), 1u);
}

TEST(MountInfoParser, DecodesLabelLinkEscapes) {
  EXPECT_EQ(DecodeHexEscapes("My\\x20Stick\\x2f2"), QByteArray("My Stick/2"));
  EXPECT_EQ(DecodeHexEscapes("\\xC3\\xa9t\\xe9"), QByteArray("\xC3\xA9t\xE9"));
  EXPECT_EQ(DecodeHexEscapes("bad\\xZ1\\x2"), QByteArray("bad\\xZ1\\x2"));
}

// A machine with a bit of everything: the volumes are the visible, non-pseudo,
// directory mounts in first-mount order.
const char kMachine[] =
    "21 27 0:20 / /proc rw,relatime shared:12 - proc proc rw\n"
    "22 27 0:21 / /sys rw - sysfs sysfs rw\n"
    "23 27 0:6 / /dev rw - devtmpfs devtmpfs rw\n"
    "24 23 0:23 / /dev/shm rw - tmpfs tmpfs rw\n"
    "27 1 0:30 / / rw,relatime - overlay overlay rw,lowerdir=/l,upperdir=/u,workdir=/w\n"
    "28 27 8:1 / /srv/data rw shared:3 - ext4 /dev/sda1 rw\n"
    "29 27 0:31 / /run rw,nosuid - tmpfs tmpfs rw\n"
    "30 27 0:32 / /media/cd\\040rom ro - iso9660 /dev/sr0 ro\n"
    "31 27 0:33 / /home/u/net rw - nfs4 server:/export rw\n"
    "32 21 0:34 / /proc/sys/fs/binfmt_misc rw - binfmt_misc binfmt_misc rw\n"
    "33 22 0:35 / /sys/fs/cgroup rw - tmpfs tmpfs rw\n"
    "34 22 0:36 / /sys/fs/cgroup/unified rw - cgroup2 cgroup2 rw\n"
    "35 29 0:37 / /run/user/1000/gvfs rw - fuse.gvfsd-fuse gvfsd-fuse rw\n"
    "36 29 0:38 / /run/mqueue rw - mqueue mqueue rw\n"
    "37 27 8:1 /etc/hosts /etc/hosts rw - ext4 /dev/sda1 rw\n"
    "38 27 8:2 / /devices rw - ext4 /dev/sda2 rw\n"
    "39 28 8:17 / /srv/data rw - xfs /dev/sdb1 rw\n"
    "40 27 0:39 / /mnt/ram rw - ramfs ramfs rw\n"
    "41 40 0:40 / /mnt/ram rw - proc proc rw\n";

TEST(MountInfoParser, SelectsVisibleVolumesInFirstMountOrder) {
  const auto notTheFileBind = [](const MountEntry& e) { return e.mountPoint != "/etc/hosts"; };
  const std::vector<MountEntry> volumes =
      SelectVolumeMounts(ParseMountInfo(kMachine), notTheFileBind);

  const std::vector<std::pair<QByteArray, QString>> expected = {
      {"/", "overlay"},     {"/srv/data", "xfs"},  // stacked: where first mounted, as last mounted
      {"/run", "tmpfs"},    {"/media/cd rom", "iso9660"}, {"/home/u/net", "nfs4"},
      {"/devices", "ext4"},  // a sibling of /dev, not below it
                             // /mnt/ram is hidden by a proc mount on top of it
  };
  std::vector<std::pair<QByteArray, QString>> actual;
  for (const MountEntry& e : volumes) actual.emplace_back(e.mountPoint, e.fsType);
  EXPECT_EQ(actual, expected);
  EXPECT_EQ(volumes[1].source, QByteArray("/dev/sdb1"));
  EXPECT_EQ(volumes[1].minor, 17u);
}

TEST(MountInfoParser, DriveTypeFromFileSystemType) {
  const std::pair<const char*, quint32> cases[] = {
      {"tmpfs", DRIVE_RAMDISK},   {"ramfs", DRIVE_RAMDISK}, {"iso9660", DRIVE_CDROM},
      {"udf", DRIVE_CDROM},       {"nfs", DRIVE_REMOTE},    {"nfs4", DRIVE_REMOTE},
      {"cifs", DRIVE_REMOTE},     {"smb3", DRIVE_REMOTE},   {"fuse.sshfs", DRIVE_REMOTE},
      {"9p", DRIVE_REMOTE},       {"ext4", DRIVE_UNKNOWN},  {"btrfs", DRIVE_UNKNOWN},
      {"overlay", DRIVE_UNKNOWN}, {"vfat", DRIVE_UNKNOWN},  {"fuse.ntfs-3g", DRIVE_UNKNOWN},
      {"Tmpfs", DRIVE_UNKNOWN},
  };
  for (const auto& [type, driveType] : cases) {
    SCOPED_TRACE(type);
    EXPECT_EQ(DriveTypeOfFileSystem(QString::fromUtf8(type)), driveType);
  }
}

// --- block devices ---------------------------------------------------------

void Link(const TempTree& tree, const QString& target, const QString& relative) {
  QDir().mkpath(QFileInfo(tree.Path(relative)).absolutePath());
  ASSERT_TRUE(QFile::link(target, tree.Path(relative))) << relative.toStdString();
}

// A device tree as the kernel lays it out: a partition's folder lies inside
// its disk's, and only disks carry the removable flag.
TEST(BlockDevices, RemovableFlagComesFromTheDisk) {
  TempTree tree;
  tree.Write("devices/usb/sda/removable", "1\n");
  tree.Write("devices/usb/sda/sda1/partition", "1\n");
  tree.Write("devices/pci/sdb/removable", "0\n");
  tree.Write("devices/pci/sdb/sdb2/partition", "2\n");
  tree.Write("devices/virtual/loop0/removable", "0\n");
  Link(tree, "../../devices/usb/sda", "dev/block/8:0");
  Link(tree, "../../devices/usb/sda/sda1", "dev/block/8:1");
  Link(tree, "../../devices/pci/sdb", "dev/block/8:16");
  Link(tree, "../../devices/pci/sdb/sdb2", "dev/block/8:18");
  Link(tree, "../../devices/virtual/loop0", "dev/block/7:0");
  const QString sysBlock = tree.Path("dev/block/");

  const std::tuple<unsigned, unsigned, bool, bool> cases[] = {
      // major, minor, known, removable
      {8, 0, true, true},   {8, 1, true, true},  {8, 16, true, false},
      {8, 18, true, false}, {7, 0, true, false}, {8, 2, false, false},
  };
  for (const auto& [maj, min, known, removable] : cases) {
    SCOPED_TRACE(testing::Message() << maj << ":" << min);
    EXPECT_EQ(IsKnownBlockDevice(makedev(maj, min), sysBlock), known);
    EXPECT_EQ(IsRemovableBlockDevice(makedev(maj, min), sysBlock), removable);
  }
}

// Any block device node of this machine, for links to point at.
QString SomeBlockDevice() {
  for (const QString& name : QDir(QStringLiteral("/dev")).entryList(QDir::System)) {
    struct stat st {};
    const QString path = QStringLiteral("/dev/") + name;
    if (::stat(TextToNative(path).constData(), &st) == 0 && S_ISBLK(st.st_mode)) return path;
  }
  return {};
}

TEST(BlockDevices, LabelsAreTheLinksToDeviceNodes) {
  const QString device = SomeBlockDevice();
  if (device.isEmpty()) GTEST_SKIP() << "no block device node in /dev";
  struct stat st {};
  ASSERT_EQ(::stat(TextToNative(device).constData(), &st), 0);

  TempTree tree;
  const QString notADevice = tree.Write("plain", "x");
  Link(tree, device, "by-label/My\\x20Disk\\xc3\\xa9");
  Link(tree, notADevice, "by-label/PLAIN");
  Link(tree, tree.Path("missing"), "by-label/GONE");

  const QHash<dev_t, QString> labels = ReadVolumeLabels(tree.Path("by-label/"));
  EXPECT_EQ(labels.size(), 1);
  EXPECT_EQ(labels.value(st.st_rdev), QStringLiteral("My Disk\u00e9"));
  EXPECT_TRUE(ReadVolumeLabels(tree.Path("absent/")).isEmpty());
}

// --- the real machine ------------------------------------------------------

std::optional<QString> RunTool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0)
    return std::nullopt;
  return QString::fromUtf8(process.readAllStandardOutput());
}

struct FindmntEntry {
  QString target;
  QString fsType;
  QString source;
};

// findmnt's raw list escapes blanks and the like as \xHH.
std::vector<FindmntEntry> ReadFindmnt(const QString& output) {
  std::vector<FindmntEntry> entries;
  for (const QString& line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    const QStringList fields = line.split(QLatin1Char(' '));
    if (fields.size() < 3) continue;
    const auto decode = [](const QString& f) { return NativeToText(DecodeHexEscapes(f.toUtf8())); };
    entries.push_back({decode(fields[0]), decode(fields[1]), decode(fields[2])});
  }
  return entries;
}

QString RootOf(const QString& mountPoint) {
  return mountPoint == QLatin1String("/") ? mountPoint : mountPoint + QLatin1Char('/');
}

bool InPseudoTree(const QString& target) {
  for (const char* tree : {"/proc", "/sys", "/dev"})
    if (target == QLatin1String(tree) || target.startsWith(QLatin1String(tree) + '/')) return true;
  return false;
}

// The entries findmnt shows that must be volumes, each target once, in
// first-mount order, with its visible (last) mount.
std::vector<FindmntEntry> VisibleMounts(const std::vector<FindmntEntry>& all) {
  std::vector<FindmntEntry> visible;
  for (const FindmntEntry& e : all) {
    auto known = std::find_if(visible.begin(), visible.end(),
                              [&](const FindmntEntry& v) { return v.target == e.target; });
    if (known == visible.end())
      visible.push_back(e);
    else
      *known = e;
  }
  return visible;
}

bool MustBeListed(const FindmntEntry& e) {
  const bool storage = e.source.startsWith(QLatin1String("/dev/")) ||
                       e.fsType == QLatin1String("tmpfs") || e.fsType == QLatin1String("ramfs");
  return storage && !InPseudoTree(e.target) && QFileInfo(e.target).isDir();
}

class RealVolumes : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto output = RunTool(
        QStringLiteral("findmnt"),
        {QStringLiteral("-rn"), QStringLiteral("-o"), QStringLiteral("TARGET,FSTYPE,SOURCE")});
    if (!output) GTEST_SKIP() << "findmnt is not available";
    mounts_ = VisibleMounts(ReadFindmnt(*output));
    volumes_ = ListVolumes();
  }

  const VolumeRecord* Find(const QString& root) const {
    const auto it = std::find_if(volumes_.begin(), volumes_.end(),
                                 [&](const VolumeRecord& v) { return v.root == root; });
    return it == volumes_.end() ? nullptr : &*it;
  }

  std::vector<FindmntEntry> mounts_;
  std::vector<VolumeRecord> volumes_;
};

TEST_F(RealVolumes, EveryVolumeIsAVisibleMountOfTheSameType) {
  ASSERT_FALSE(volumes_.empty());
  for (const VolumeRecord& volume : volumes_) {
    SCOPED_TRACE(volume.root.toStdString());
    const auto mount = std::find_if(mounts_.begin(), mounts_.end(), [&](const FindmntEntry& e) {
      return RootOf(e.target) == volume.root;
    });
    ASSERT_NE(mount, mounts_.end());
    EXPECT_FALSE(InPseudoTree(mount->target));
    if (!volume.queried) continue;
    EXPECT_EQ(volume.fileSystemName, mount->fsType);
    EXPECT_EQ(volume.serialNumber.size(), 8);
    EXPECT_EQ(volume.serialNumber, volume.serialNumber.toUpper());
    if (mount->fsType == QLatin1String("tmpfs")) {
      EXPECT_EQ(volume.driveType, DRIVE_RAMDISK);
    } else if (mount->source.startsWith(QLatin1String("/dev/")) && mount->fsType != "iso9660" &&
               mount->fsType != "udf") {
      EXPECT_TRUE(volume.driveType == DRIVE_FIXED || volume.driveType == DRIVE_REMOVABLE);
    }
    EXPECT_TRUE(volume.spaceKnown);
    EXPECT_LE(volume.availSpace, volume.freeSpace);
    EXPECT_LE(volume.freeSpace, volume.totalSpace);
  }
}

TEST_F(RealVolumes, EveryStorageMountIsListedInMountOrder) {
  QStringList expectedOrder;
  for (const FindmntEntry& mount : mounts_) {
    if (!MustBeListed(mount)) continue;
    SCOPED_TRACE(mount.target.toStdString());
    EXPECT_NE(Find(RootOf(mount.target)), nullptr);
    expectedOrder << RootOf(mount.target);
  }
  QStringList listedOrder;
  for (const VolumeRecord& volume : volumes_)
    if (expectedOrder.contains(volume.root)) listedOrder << volume.root;
  EXPECT_EQ(listedOrder, expectedOrder);
}

TEST_F(RealVolumes, RootMatchesStatOfTheFileSystem) {
  ASSERT_EQ(SystemVolumeRoot(), QStringLiteral("/"));
  const VolumeRecord* root = Find(SystemVolumeRoot());
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->driveType, DRIVE_FIXED);
  ASSERT_TRUE(root->queried);

  const auto output =
      RunTool(QStringLiteral("stat"), {QStringLiteral("-f"), QStringLiteral("-c"),
                                       QStringLiteral("%i %l %b %S"), QStringLiteral("/")});
  ASSERT_TRUE(output.has_value());
  const QStringList fields = output->trimmed().split(QLatin1Char(' '));
  ASSERT_EQ(fields.size(), 4);
  ASSERT_EQ(fields[0].size(), 16);
  EXPECT_EQ(root->serialNumber, fields[0].right(8).toUpper());
  EXPECT_EQ(root->maxFileNameLength, fields[1].toUInt());
  EXPECT_EQ(root->totalSpace, fields[2].toLongLong() * fields[3].toLongLong());
}

}  // namespace
