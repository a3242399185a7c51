#include "platform/folder_walker.h"

#include "platform/file_names.h"

#include "support/fs_fixtures.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>

using namespace platform;
using namespace fs_fixtures;

namespace {

// Every visited entry as "folder path + name", in visiting order.
QStringList WalkAll(const QString& root, FolderWalker* walker = nullptr) {
  FolderWalker own;
  FolderWalker& w = walker ? *walker : own;
  QStringList seen;
  const WalkResult result = w.Walk(root, [&](const QString& folder, const WalkEntry& entry) {
    seen << folder + entry.Name();
    return WalkAction::Continue;
  });
  EXPECT_EQ(result, WalkResult::Completed);
  return seen;
}

int OpenDescriptors() {
  int count = 0;
  DIR* dir = ::opendir("/proc/self/fd");
  while (dir && ::readdir(dir)) ++count;
  if (dir) ::closedir(dir);
  return count;
}

}  // namespace

TEST(FolderWalker, VisitsEveryEntryAndFollowsNoSymlink) {
  CleanTree tree;
  CleanTree outside;
  const QByteArray root = Native(tree.Root());
  MakeFile(Native(outside.Root()) + "secret", "precious");
  MakeFolder(root + "sub");
  MakeFile(root + "sub/a");
  MakeFile(root + "sub/bad\xFF");
  MakeFile(root + "sub/new\nline");
  MakeFolder(root + "sub/deeper");
  MakeFile(root + "sub/deeper/b");
  MakeSymlink(Native(outside.Root()), root + "to_outside");
  MakeSymlink("..", root + "sub/loop_up");
  MakeSymlink(".", root + "sub/loop_self");
  MakeSymlink(root + "sub", root + "sub/deeper/loop_abs");

  QStringList seen = WalkAll(tree.Root());
  const QString r = tree.Root();
  QStringList expected = {r + "sub",
                          r + "sub/a",
                          r + "sub/" + NativeToText("bad\xFF"),
                          r + "sub/new\nline",
                          r + "sub/deeper",
                          r + "sub/deeper/b",
                          r + "sub/deeper/loop_abs",
                          r + "sub/loop_up",
                          r + "sub/loop_self",
                          r + "to_outside"};
  std::sort(seen.begin(), seen.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(outside.Read("secret"), "precious");
}

TEST(FolderWalker, FolderEntryComesFirstThenItsContents) {
  CleanTree tree;
  const QByteArray root = Native(tree.Root());
  MakeFolder(root + "d");
  MakeFile(root + "d/x");
  MakeFile(root + "f");
  const QStringList seen = WalkAll(tree.Root());
  ASSERT_EQ(seen.size(), 3);
  const qsizetype folder = seen.indexOf(tree.Path("d"));
  EXPECT_EQ(seen.indexOf(tree.Path("d/x")), folder + 1);
}

TEST(FolderWalker, VisitorSkipsFoldersAndStopsTheWalk) {
  CleanTree tree;
  const QByteArray root = Native(tree.Root());
  for (const char* folder : {"a", "b", "c"}) {
    MakeFolder(root + folder);
    for (const char* file : {"/1", "/2", "/3"}) MakeFile(root + folder + file);
  }
  FolderWalker walker;
  int visits = 0;
  EXPECT_EQ(walker.Walk(tree.Root(),
                        [&](const QString&, const WalkEntry& e) {
                          ++visits;
                          return e.IsFolder() ? WalkAction::Skip : WalkAction::Continue;
                        }),
            WalkResult::Completed);
  EXPECT_EQ(visits, 3);
  visits = 0;
  EXPECT_EQ(walker.Walk(tree.Root(),
                        [&](const QString&, const WalkEntry&) {
                          return ++visits == 5 ? WalkAction::Stop : WalkAction::Continue;
                        }),
            WalkResult::Stopped);
  EXPECT_EQ(visits, 5);
}

TEST(FolderWalker, QueryGivesTheEntryDataOnce) {
  CleanTree tree;
  const QByteArray root = Native(tree.Root());
  MakeFile(root + ".h", "12345");
  MakeSymlink("/", root + "l");
  FolderWalker walker;
  int checked = 0;
  walker.Walk(tree.Root(), [&](const QString&, const WalkEntry& e) {
    const FileEntry* data = e.Query();
    EXPECT_NE(data, nullptr);
    if (!data) return WalkAction::Stop;
    EXPECT_EQ(data, e.Query());  // cached, not stat'ed again
    EXPECT_EQ(data->nativeName, e.NativeName().toByteArray());
    EXPECT_EQ(data->kind, e.Kind());
    if (e.Name() == u".h") {
      EXPECT_EQ(data->size, 5);
      EXPECT_EQ(data->attributes, FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN);
    } else {
      EXPECT_EQ(data->kind, FileKind::Symlink);
    }
    ++checked;
    return WalkAction::Continue;
  });
  EXPECT_EQ(checked, 2);
}

// A tree far deeper than the descriptor budget is walked completely and in
// the same order, with a bounded number of descriptors.
TEST(FolderWalker, DeepTreeWithFewDescriptors) {
  CleanTree tree;
  QByteArray path = Native(tree.Root());
  constexpr int kDepth = 60;
  for (int i = 0; i < kDepth; ++i) {
    MakeFile(path + "before");
    path += "d/";
    MakeFolder(path);
    MakeFile(path + "../after");
  }
  const QStringList reference = WalkAll(tree.Root());
  EXPECT_EQ(reference.size(), kDepth * 3);

  FolderWalker walker;
  walker.SetMaxOpenLevels(4);
  const int baseline = OpenDescriptors();
  int peak = 0;
  QStringList seen;
  walker.Walk(tree.Root(), [&](const QString& folder, const WalkEntry& e) {
    peak = std::max(peak, OpenDescriptors());
    seen << folder + e.Name();
    return WalkAction::Continue;
  });
  EXPECT_EQ(seen, reference);
  EXPECT_LE(peak - baseline, 4 + 2);  // levels, the root handle, the count's own descriptor
}

TEST(FolderWalker, RefusesPseudoFileSystemsAndSymlinkedStarts) {
  FolderWalker walker;
  const auto never = [](const QString&, const WalkEntry&) {
    ADD_FAILURE() << "visited";
    return WalkAction::Stop;
  };
  for (const char* root : {"/proc/", "/sys/", "/dev/", "/proc/1/", "/sys/kernel/"})
    EXPECT_EQ(walker.Walk(QString::fromLatin1(root), never), WalkResult::PseudoFileSystem) << root;
  CleanTree tree;
  MakeFolder(Native(tree.Root()) + "real");
  EXPECT_EQ(walker.Walk(QStringLiteral("/proc/self/"), never), WalkResult::NotAFolder);  // a symlink
  MakeSymlink("real", Native(tree.Root()) + "link");
  EXPECT_EQ(walker.Walk(tree.Path("link/"), never), WalkResult::NotAFolder);
  EXPECT_EQ(walker.Walk(tree.Path("missing/"), never), WalkResult::NotAFolder);
  EXPECT_EQ(walker.Walk(QStringLiteral("relative/"), never), WalkResult::NotAFolder);
}

// Mounted file systems inside the walked folder, also a bind mount of the
// same file system (which a device comparison alone would miss).
TEST(FolderWalker, MountsInsideAreNotEntered) {
  if (!IsRoot()) GTEST_SKIP() << "mounting needs root";
  CleanTree tree;
  const QByteArray root = Native(tree.Root());
  MakeFolder(root + "ram");
  MakeFolder(root + "bind");
  MakeFolder(root + "real");
  MakeFile(root + "real/file");
  if (::mount("none", (root + "ram").constData(), "tmpfs", 0, "size=1m") != 0)
    GTEST_SKIP() << "tmpfs mount refused here";
  MakeFile(root + "ram/inside_tmpfs");
  const bool bound =
      ::mount((root + "real").constData(), (root + "bind").constData(), nullptr, MS_BIND, nullptr) == 0;

  FolderWalker walker;
  const QStringList seen = WalkAll(tree.Root(), &walker);
  ::umount2((root + "ram").constData(), MNT_DETACH);
  if (bound) ::umount2((root + "bind").constData(), MNT_DETACH);

  EXPECT_TRUE(seen.contains(tree.Path("ram")));
  EXPECT_FALSE(seen.contains(tree.Path("ram/inside_tmpfs")));
  EXPECT_TRUE(seen.contains(tree.Path("real/file")));
  if (bound) { EXPECT_FALSE(seen.contains(tree.Path("bind/file"))); }
  EXPECT_EQ(walker.SkippedFolders(), bound ? 2 : 1);
}
