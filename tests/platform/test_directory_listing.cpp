/*
 * Tests for ListDirectory and DirectoryListing. They check the FileEntry of each kind of entry:
 * kind, attribute flags, size, times in 100-nanosecond file-time units, and the device and inode
 * as lstat reports them. Other tests cover listing names first and querying data on demand,
 * refusing to open folders through symlinks, relative or ".." paths, and read-only flags that
 * depend on which user lists. Tests that need two owners run as root and repeat the listing as
 * nobody through RunAs.
 */
#include "platform/directory_listing.h"

#include "platform/clock.h"
#include "platform/file_names.h"
#include "support/fs_fixtures.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>

using namespace platform;
using namespace fs_fixtures;

namespace {

// Indexes the listing by its native bytes, so names that are not valid UTF-8 can still be looked
// up directly.
std::map<QByteArray, FileEntry> ListByName(const QString& folder) {
  std::map<QByteArray, FileEntry> byName;
  for (const FileEntry& entry : ListDirectory(folder)) byName[entry.nativeName] = entry;
  return byName;
}

// A size of -1 marks a case whose size is not compared, which is used for folders.
struct AttributeCase {
  QByteArray name;
  FileKind kind;
  quint32 attributes;
  qint64 size;
};

}  // namespace

TEST(DirectoryListing, AttributesOfEveryKindOfEntry) {
  CleanTree tree;
  const QByteArray root = Native(tree.Root());
  MakeFolder(root + "outside");
  MakeFile(root + "file", "12345");
  MakeFile(root + ".hidden", "1");
  MakeFile(root + "ro", "12", 0444);  // nobody may write: read-only for root too
  MakeFolder(root + "folder");
  MakeFolder(root + ".hidden_folder");
  MakeSymlink(root + "file", root + "link_file");
  MakeSymlink(root + "outside", root + "link_folder");
  MakeSymlink("missing", root + "dangling");
  MakeFifo(root + "fifo");
  MakeSocket(root + "sock");
  MakeFile(root + "bad\xFF\xFE.txt", "abc");
  MakeFile(root + "two\nlines", "abcd");

  // A symlink's size is the length of its target text: "missing" gives 7, and link_file gives the
  // byte length of the full path to "file".
  const AttributeCase cases[] = {
      {"file", FileKind::Regular, FILE_ATTRIBUTE_ARCHIVE, 5},
      {".hidden", FileKind::Regular, FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN, 1},
      {"ro", FileKind::Regular, FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY, 2},
      {"folder", FileKind::Directory, FILE_ATTRIBUTE_DIRECTORY, -1},
      {".hidden_folder", FileKind::Directory, FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN, -1},
      // Links are files of their own, whatever they point to.
      {"link_file", FileKind::Symlink, FILE_ATTRIBUTE_NORMAL, (root + "file").size()},
      {"link_folder", FileKind::Symlink, FILE_ATTRIBUTE_NORMAL, (root + "outside").size()},
      {"dangling", FileKind::Symlink, FILE_ATTRIBUTE_NORMAL, 7},
      {"fifo", FileKind::Other, FILE_ATTRIBUTE_SYSTEM, 0},
      {"sock", FileKind::Other, FILE_ATTRIBUTE_SYSTEM, 0},
      {"bad\xFF\xFE.txt", FileKind::Regular, FILE_ATTRIBUTE_ARCHIVE, 3},
      {"two\nlines", FileKind::Regular, FILE_ATTRIBUTE_ARCHIVE, 4},
  };
  const auto listed = ListByName(tree.Root());
  // The cases leave out "outside", which is the one extra entry, and "." and ".." must not appear
  // at all.
  EXPECT_EQ(listed.size(), std::size(cases) + 1);  // + "outside"
  EXPECT_FALSE(listed.contains(".") || listed.contains(".."));
  for (const AttributeCase& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    ASSERT_TRUE(listed.contains(c.name));
    const FileEntry& e = listed.at(c.name);
    EXPECT_EQ(e.kind, c.kind);
    EXPECT_EQ(e.attributes, c.attributes);
    if (c.size >= 0) { EXPECT_EQ(e.size, c.size); }
    EXPECT_EQ(e.name, NativeToText(c.name));
    struct stat st;
    // lstat, not stat, so a symlink is compared with its own inode rather than its target's.
    ASSERT_EQ(::lstat((root + c.name).constData(), &st), 0);
    EXPECT_EQ(e.device, quint64(st.st_dev));
    EXPECT_EQ(e.inode, quint64(st.st_ino));
  }
}

TEST(DirectoryListing, TimesAndLargeSizes) {
  CleanTree tree;
  const QByteArray path = Native(tree.Root()) + "big";
  MakeFile(path, "");
  // 5 << 30 is 5368709120 bytes. Truncating a file makes it sparse, so the size passes 32 bits
  // without using the disk space.
  ASSERT_EQ(::truncate(path.constData(), 5LL << 30), 0);  // sparse, 5 GiB
  const timespec times[2] = {{1000000000, 500}, {1200000000, 123456700}};  // access, write
  ASSERT_EQ(::utimensat(AT_FDCWD, path.constData(), times, AT_SYMLINK_NOFOLLOW), 0);

  const auto listed = ListByName(tree.Root());
  const FileEntry& e = listed.at("big");
  EXPECT_EQ(e.size, 5LL << 30);
  // File times count 100 ns units from their epoch: 500 ns becomes 5 units, and 123456700 ns
  // becomes 1234567 units, on top of the seconds times 10000000.
  EXPECT_EQ(e.lastAccessTime, kFileTimeUnixEpoch + 1000000000LL * 10000000 + 5);
  EXPECT_EQ(e.lastWriteTime, kFileTimeUnixEpoch + 1200000000LL * 10000000 + 1234567);
  // Birth time or change time: in any case set when the test made the file.
  EXPECT_GT(e.creationTime, UtcNowFileTime() - 3600LL * 10000000);
  EXPECT_LE(e.creationTime, UtcNowFileTime());
}

TEST(DirectoryListing, NamesFirstThenDataOnDemand) {
  CleanTree tree;
  const QByteArray root = Native(tree.Root());
  MakeFile(root + "a.tmp", "123");
  MakeFolder(root + "sub");
  DirectoryListing listing(tree.Root());
  ASSERT_TRUE(listing.IsOpen());
  int seen = 0;
  // Next only steps to the next name. Query then fills the full entry, and KindHint may or may not
  // know the kind without it.
  while (listing.Next()) {
    ++seen;
    FileKind hinted;
    FileEntry entry;
    ASSERT_TRUE(listing.Query(&entry));
    // When a hint is given it must agree with the queried kind.
    if (listing.KindHint(&hinted)) { EXPECT_EQ(hinted, entry.kind); }
    EXPECT_EQ(entry.nativeName, listing.NativeName().toByteArray());
    EXPECT_EQ(entry.name, listing.Name());
  }
  // Two entries, a.tmp and sub, confirm that "." and ".." are never returned by Next.
  EXPECT_EQ(seen, 2);
}

TEST(DirectoryListing, FolderReachedThroughSymlinkIsNotOpened) {
  CleanTree tree;
  const QByteArray root = Native(tree.Root());
  MakeFolder(root + "real");
  MakeFile(root + "real/inside");
  MakeSymlink(root + "real", root + "link");
  // The real folder lists normally, so the failures below come from the link or file in the path
  // and not from the folder.
  EXPECT_EQ(ListDirectory(tree.Path("real/")).size(), 1u);
  // A trailing-slash path to the link, the link itself, and a path to a file all leave the listing
  // unopened, and Next then yields nothing.
  for (const char* path : {"link/", "link", "real/inside/"}) {
    DirectoryListing listing(tree.Path(QString::fromLatin1(path)));
    EXPECT_FALSE(listing.IsOpen()) << path;
    EXPECT_FALSE(listing.Next());
  }
  EXPECT_FALSE(DirectoryListing(QStringLiteral("relative/")).IsOpen());
  EXPECT_FALSE(DirectoryListing(tree.Path(QStringLiteral("real/../real/"))).IsOpen());
}

// Read-only means "the current user may not write it"; for root, whom the
// permission bits do not stop, it means nobody has a write bit.
TEST(DirectoryListing, ReadOnlyFollowsTheCurrentUser) {
  if (!IsRoot()) GTEST_SKIP() << "needs root to create files of two owners";
  CleanTree tree;
  const QByteArray root = Native(tree.Root());
  struct Case {
    QByteArray name;
    mode_t mode;
    uid_t owner;
    bool readOnlyForRoot;
    bool readOnlyForNobody;
  };
  // own_group_w_only: nobody is the owner, and its r-- owner bits decide even though the group may
  // write. Root counts it writable because some write bit is set.
  const Case cases[] = {
      {"own_rw", 0644, kNobodyUid, false, false},
      {"own_ro", 0444, kNobodyUid, true, true},
      {"own_group_w_only", 0464, kNobodyUid, false, true},  // owner class decides
      {"root_rw", 0644, 0, false, true},
      {"root_world_w", 0646, 0, false, false},
      {"root_none", 0000, 0, true, true},
  };
  for (const Case& c : cases) {
    MakeFile(root + c.name, "x", c.mode);
    ASSERT_EQ(::lchown((root + c.name).constData(), c.owner, 0), 0);
  }
  // The tree root must be readable and enterable by nobody for the second listing to see the
  // files.
  ASSERT_EQ(::chmod(root.constData(), 0755), 0);

  const auto asRoot = ListByName(tree.Root());
  for (const Case& c : cases) {
    EXPECT_EQ(bool(asRoot.at(c.name).attributes & FILE_ATTRIBUTE_READONLY), c.readOnlyForRoot)
        << c.name.toStdString();
  }
  // The listing is repeated as nobody, and the lambda returns the count of missing entries or
  // wrong read-only flags.
  const int failures = RunAs(kNobodyUid, kNobodyGid, [&] {
    const auto asNobody = ListByName(tree.Root());
    int wrong = 0;
    for (const Case& c : cases) {
      const auto it = asNobody.find(c.name);
      if (it == asNobody.end() ||
          bool(it->second.attributes & FILE_ATTRIBUTE_READONLY) != c.readOnlyForNobody) {
        ::fprintf(stderr, "wrong read-only bit for %s\n", c.name.constData());
        ++wrong;
      }
    }
    return wrong;
  });
  EXPECT_EQ(failures, 0);
}
