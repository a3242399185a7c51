/*
 * Tests TZunVolumeInfos, which builds one TZunVolumeInfo per platform::VolumeRecord from a source
 * function, or from the machine when none is given. Label, serial, name length and file system
 * appear only for queried records. Sizes appear only when space is known too, and otherwise they
 * read as empty or zero. Refresh calls the source again and replaces the list, but keeps the old
 * one when the answer is empty or the source throws. Volumes clamps its index and throws only on
 * an empty list.
 */
#include "engine/volume_infos.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <stdexcept>

using platform::VolumeRecord;

namespace {

// Sizes 1000, 600 and 500 fill total, free and available; they should surface only when spaceKnown
// is true.
VolumeRecord Queried(const QString& root, quint32 driveType, bool spaceKnown) {
  VolumeRecord r;
  r.root = root;
  r.driveType = driveType;
  r.queried = true;
  r.label = QStringLiteral("DATA");
  r.serialNumber = QStringLiteral("7D3DDB81");
  r.maxFileNameLength = 255;
  r.fileSystemName = QStringLiteral("ext4");
  r.spaceKnown = spaceKnown;
  r.totalSpace = 1000;
  r.freeSpace = 600;
  r.availSpace = 500;
  return r;
}

// A drive without a medium: the system knows the root and its type only.
VolumeRecord Unqueried(const QString& root, quint32 driveType) {
  // queried stays at its default, which the expected rows show as empty texts and zero sizes.
  VolumeRecord r;
  r.root = root;
  r.driveType = driveType;
  return r;
}

// Volume names in list order, for comparing whole lists.
QStringList Names(const TZunVolumeInfos& infos) {
  QStringList names;
  for (int i = 0; i < infos.Count(); ++i) names << infos.Volumes(i)->VolumeName();
  return names;
}

struct Expected {
  const char* name;
  quint32 driveType;
  const char* label;
  const char* serial;
  quint32 maxNameLength;
  const char* fileSystem;
  qint64 total, free, avail;
};

TEST(VolumeInfos, FillsEachVolumeFromWhatTheSystemCouldTell) {
  TZunVolumeInfos infos([] {
    return std::vector<VolumeRecord>{
        Queried(QStringLiteral("/"), platform::DRIVE_FIXED, true),
        Unqueried(QStringLiteral("/media/card/"), platform::DRIVE_REMOVABLE),
        Queried(QStringLiteral("/srv/data/"), platform::DRIVE_FIXED, false),
        Unqueried(QStringLiteral("/"), platform::DRIVE_REMOTE),
    };
  });
  // The third record is queried but has no known space: its texts are copied while its sizes read
  // 0. Its root loses the trailing slash, while "/" and the unqueried "/media/card/" keep theirs.
  // The repeated "/" with another drive type stays a separate entry. The drive-type constants read
  // as 2, 3 and 4.
  const Expected expected[] = {
      {"/", 3, "DATA", "7D3DDB81", 255, "ext4", 1000, 600, 500},
      {"/media/card/", 2, "", "", 0, "", 0, 0, 0},
      {"/srv/data", 3, "DATA", "7D3DDB81", 255, "ext4", 0, 0, 0},
      {"/", 4, "", "", 0, "", 0, 0, 0},
  };
  // A hard stop, so expected[i] is never read past its four rows.
  ASSERT_EQ(infos.Count(), 4);
  for (int i = 0; i < infos.Count(); ++i) {
    SCOPED_TRACE(i);
    const TZunVolumeInfo& v = *infos.Volumes(i);
    const Expected& e = expected[i];
    EXPECT_EQ(v.VolumeName(), QString::fromUtf8(e.name));
    EXPECT_EQ(v.DriveType(), e.driveType);
    EXPECT_EQ(v.VolumeLabel(), QString::fromUtf8(e.label));
    EXPECT_EQ(v.SerialNumber(), QString::fromUtf8(e.serial));
    EXPECT_EQ(v.MaxFileNameLength(), e.maxNameLength);
    EXPECT_EQ(v.FileSystemName(), QString::fromUtf8(e.fileSystem));
    EXPECT_EQ(v.TotalSpace(), e.total);
    EXPECT_EQ(v.FreeSpace(), e.free);
    EXPECT_EQ(v.AvailSpace(), e.avail);
  }
}

TEST(VolumeInfos, RefreshReplacesTheListButKeepsItWhenTheSystemHasNone) {
  std::vector<std::vector<VolumeRecord>> answers = {
      {Unqueried(QStringLiteral("/a/"), 3), Unqueried(QStringLiteral("/b/"), 3)},
      {Unqueried(QStringLiteral("/c/"), 3)},
      {},
  };
  // The constructor uses the first answer and each Refresh the next; after the third (empty) one,
  // the source throws.
  size_t call = 0;
  TZunVolumeInfos infos([&] {
    if (call == answers.size()) throw std::runtime_error("the system failed");
    return answers[call++];
  });
  EXPECT_EQ(Names(infos), QStringList({"/a/", "/b/"}));
  infos.Refresh();
  EXPECT_EQ(Names(infos), QStringList({"/c/"}));
  infos.Refresh();  // empty answer
  EXPECT_EQ(Names(infos), QStringList({"/c/"}));
  // The exception is caught inside Refresh and the previous list stays.
  EXPECT_NO_THROW(infos.Refresh());  // failing source
  EXPECT_EQ(Names(infos), QStringList({"/c/"}));
}

TEST(VolumeInfos, IndexIsClampedToTheList) {
  TZunVolumeInfos infos([] {
    return std::vector<VolumeRecord>{Unqueried(QStringLiteral("/a/"), 3),
                                     Unqueried(QStringLiteral("/b/"), 3),
                                     Unqueried(QStringLiteral("/c/"), 3)};
  });
  // Below 0 gives the first volume, Count or more the last.
  const std::pair<int, const char*> cases[] = {{-5, "/a/"}, {-1, "/a/"}, {0, "/a/"},  {1, "/b/"},
                                               {2, "/c/"},  {3, "/c/"},  {100, "/c/"}};
  for (const auto& [index, name] : cases) {
    SCOPED_TRACE(index);
    EXPECT_EQ(infos.Volumes(index)->VolumeName(), QString::fromUtf8(name));
  }
}

TEST(VolumeInfos, VolumesOfAnEmptyListThrows) {
  TZunVolumeInfos infos([] { return std::vector<VolumeRecord>{}; });
  EXPECT_EQ(infos.Count(), 0);
  // With nothing to clamp to, every index throws.
  EXPECT_THROW(infos.Volumes(0), std::out_of_range);
  EXPECT_THROW(infos.Volumes(-1), std::out_of_range);
}

// Uses the real mount list: "/" must be in it, and a second read must give the same names in the
// same order.
TEST(VolumeInfos, RealMachineRefreshesToTheSameList) {
  TZunVolumeInfos infos;
  ASSERT_GT(infos.Count(), 0);
  const QStringList first = Names(infos);
  EXPECT_TRUE(first.contains(QStringLiteral("/")));
  infos.Refresh();
  EXPECT_EQ(Names(infos), first);
}

}  // namespace
