#include "platform/trash.h"

#include "platform/file_names.h"
#include "platform/posix/trash_info.h"
#include "support/fs_fixtures.h"
#include "support/scoped_env.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <map>

using namespace platform;
using namespace fs_fixtures;

namespace {

QByteArray InfoText(const QByteArray& path) {
  return "[Trash Info]\nPath=" + path + "\nDeletionDate=2024-05-01T10:20:30\n";
}

void MakeTrash(const QByteArray& folder, mode_t mode = 0700) {
  MakeFolder(folder, mode);
  MakeFolder(folder + "/files", 0700);
  MakeFolder(folder + "/info", 0700);
}

// One item: files/<name> as a small file, and its info file.
void AddItem(const QByteArray& trash, const QByteArray& name, const QByteArray& original) {
  MakeFile(trash + "/files/" + name, "0123456789");
  MakeFile(trash + "/info/" + name + ".trashinfo", InfoText(original));
}

QByteArray Uid() { return QByteArray::number(::geteuid()); }

// A home trash and a volume with every kind of per-volume trash folder.
struct TrashFixture {
  CleanTree tree;
  CleanTree outside;
  QByteArray root = Native(tree.Root());
  QByteArray home = root + "data/Trash";
  QByteArray volume = root + "vol";
  QByteArray otherUser = volume + "/.Trash-12345";

  TrashFixture() {
    MakeFile(Native(outside.Root()) + "keep", "precious");
    MakeFolder(root + "data");
    MakeTrash(home);
    AddItem(home, "a.txt", "/home/u/Docs/My%20Report%0A.txt");
    AddItem(home, "bad", "/x/%FFname");
    MakeFile(home + "/files/no_info", "12");
    MakeFolder(home + "/files/dir");
    MakeFile(home + "/files/dir/one", "1234567890");
    MakeFolder(home + "/files/dir/sub");
    MakeFile(home + "/files/dir/sub/two", "12345678901234567890");
    MakeFolder(home + "/files/dir/locked", 0755);
    ::chmod((home + "/files/dir/sub").constData(), 0555);
    ::chmod((home + "/files/dir/locked").constData(), 0);
    MakeSymlink(Native(outside.Root()), home + "/files/dir/to_outside");
    MakeFile(home + "/info/dir.trashinfo", InfoText("/home/u/dir"));
    MakeFile(home + "/info/orphan.trashinfo", InfoText("/gone"));
    MakeFile(home + "/directorysizes", "4096 1 dir\n");

    MakeFolder(volume);
    MakeFolder(volume + "/.Trash", 01777);
    MakeTrash(volume + "/.Trash/" + Uid());
    AddItem(volume + "/.Trash/" + Uid(), "shared", "relative/shared.txt");
    MakeTrash(volume + "/.Trash-" + Uid());
    AddItem(volume + "/.Trash-" + Uid(), "own", "own.txt");
    MakeTrash(otherUser);
    AddItem(otherUser, "theirs", "theirs.txt");
  }

  TrashScope Scope() const {
    return {NativeToText(home + "/"), {NativeToText(volume + "/")}, quint32(::geteuid())};
  }
};

}  // namespace

TEST(TrashInfo, ParsesTheInfoGroupOnly) {
  const TrashInfo info = ParseTrashInfo(
      "Path=/wrong\n[Other]\nPath=/wrong\n[Trash Info]\r\nPath=/a/b%20c%2Fd%zz%4\r\n"
      "Path=/second\nDeletionDate=2024-01-02T03:04:05\n");
  EXPECT_TRUE(info.valid);
  EXPECT_EQ(info.originalPath, "/a/b c/d%zz%4");
  EXPECT_EQ(info.deletionDate, u"2024-01-02T03:04:05");
  EXPECT_FALSE(ParseTrashInfo("[Trash Info]\nDeletionDate=x\n").valid);
  EXPECT_FALSE(ParseTrashInfo("[Trash Info]\nPath=a%00b\n").valid);
  EXPECT_EQ(LastPathComponent("/a/b/c.txt"), "c.txt");
  EXPECT_EQ(LastPathComponent("rel/dir/"), "dir");
  EXPECT_EQ(LastPathComponent("plain"), "plain");
}

TEST(Trash, FindsOnlyTheUsersUsableTrashFolders) {
  TrashFixture f;
  // A second volume whose ".Trash" is not sticky, a third where it is a symlink.
  const QByteArray loose = f.root + "loose";
  MakeFolder(loose);
  MakeFolder(loose + "/.Trash", 0777);
  MakeTrash(loose + "/.Trash/" + Uid());
  const QByteArray linked = f.root + "linked";
  MakeFolder(linked);
  MakeSymlink(f.volume + "/.Trash", linked + "/.Trash");

  TrashScope scope = f.Scope();
  scope.volumeTops.push_back(NativeToText(loose));
  scope.volumeTops.push_back(NativeToText(linked + "/"));
  const std::vector<QString> folders = TrashFolders(scope);
  const std::vector<QString> expected = {
      NativeToText(f.home + "/"),
      NativeToText(f.volume + "/.Trash/" + Uid() + "/"),
      NativeToText(f.volume + "/.Trash-" + Uid() + "/"),
  };
  EXPECT_EQ(folders, expected);
}

TEST(Trash, ListsItemsByOriginalNameWithFolderContentSizes) {
  TrashFixture f;
  std::map<QString, TrashItem> items;
  for (TrashItem& item : ListTrash(f.Scope())) items[item.displayName] = item;

  const QString report = u"My Report\n.txt"_qs;
  const QString invalid = NativeToText("\xFFname");
  for (const QString& name : {report, invalid, u"no_info"_qs, u"dir"_qs, u"shared.txt"_qs,
                              u"own.txt"_qs})
    EXPECT_TRUE(items.contains(name)) << name.toStdString();
  EXPECT_EQ(items.size(), 6u);  // nothing of the other user's trash
  EXPECT_EQ(items[report].entry.size, 10);
  EXPECT_EQ(items[report].originalPath, u"/home/u/Docs/My Report\n.txt");
  EXPECT_EQ(items[report].deletionDate, u"2024-05-01T10:20:30");
  EXPECT_EQ(items[report].filesPath, NativeToText(f.home + "/files/a.txt"));
  const qint64 linkSize = Native(f.outside.Root()).size();
  EXPECT_EQ(items[u"dir"_qs].entry.size, 10 + 20 + linkSize);
  EXPECT_EQ(items[u"dir"_qs].entry.kind, FileKind::Directory);
}

// Everything of the scope, as it is now.
EmptyTrashReport EmptyListed(const TrashScope& scope) { return RemoveTrashItems(ListTrash(scope)); }

TEST(Trash, EmptyingRemovesItemsAndKeepsTheTrashFolders) {
  TrashFixture f;
  const EmptyTrashReport report = EmptyListed(f.Scope());
  EXPECT_TRUE(report.left.empty()) << report.left.front().path.toStdString();
  EXPECT_EQ(report.itemsRemoved, 6);
  EXPECT_EQ(report.removed, std::vector<bool>(6, true));
  EXPECT_EQ(report.infoFilesRemoved, 5);  // the five items with info; the orphan was not listed
  EXPECT_EQ(report.filesRemoved, 8);      // six items, inside dir: two files and a link
  const qint64 linkSize = Native(f.outside.Root()).size();
  EXPECT_EQ(report.bytesRemoved, 10 * 4 + 2 + 10 + 20 + linkSize);

  for (const QByteArray& trash : {f.home, f.volume + "/.Trash/" + Uid(), f.volume + "/.Trash-" + Uid()}) {
    SCOPED_TRACE(trash.toStdString());
    EXPECT_TRUE(Exists(trash + "/files"));
    EXPECT_TRUE(Exists(trash + "/info"));
    EXPECT_EQ(::rmdir((trash + "/files").constData()), 0) << "files/ not empty";
    if (trash == f.home) ::unlink((trash + "/info/orphan.trashinfo").constData());
    EXPECT_EQ(::rmdir((trash + "/info").constData()), 0) << "info/ not empty";
  }
  EXPECT_TRUE(Exists(f.otherUser + "/files/theirs"));
  EXPECT_TRUE(Exists(f.otherUser + "/info/theirs.trashinfo"));
  EXPECT_EQ(f.outside.Read("keep"), "precious");
  EXPECT_TRUE(ListTrash(f.Scope()).empty());
}

// Emptying follows the rules of every delete: what no delete may touch stays
// with its reason, and so does the item that holds it, with its info file.
TEST(Trash, EmptyingLeavesReadOnlyInUseAndSpecialFiles) {
  CleanTree tree;
  const QByteArray trash = Native(tree.Root()) + "Trash";
  MakeTrash(trash);
  AddItem(trash, "plain", "/home/u/plain");
  AddItem(trash, "ro", "/home/u/ro");
  ::chmod((trash + "/files/ro").constData(), 0444);
  AddItem(trash, "held", "/home/u/held");
  MakeFifo(trash + "/files/fifo");
  MakeSocket(trash + "/files/sock");
  MakeFolder(trash + "/files/tree");
  MakeFile(trash + "/files/tree/ro_inside", "x", 0444);
  MakeFile(trash + "/files/tree/plain_inside", "x");
  MakeFile(trash + "/info/tree.trashinfo", InfoText("/home/u/tree"));
  HeldOpen held(trash + "/files/held");
  ASSERT_TRUE(held.Ready());

  const EmptyTrashReport report = EmptyListed({NativeToText(trash + "/"), {}, quint32(::geteuid())});
  std::map<QString, QString> left;
  for (const TrashLeftover& item : report.left) left[item.path.mid(NativeToText(trash).size())] = item.reason;
  const std::map<QString, QString> expected{
      {"/files/ro", "read-only"},
      {"/files/held", "in use"},
      {"/files/fifo", "special file"},
      {"/files/sock", "special file"},
      {"/files/tree/ro_inside", "read-only"},
  };
  EXPECT_EQ(left, expected);
  EXPECT_EQ(report.itemsRemoved, 1);
  EXPECT_EQ(report.filesRemoved, 2);  // plain, tree/plain_inside
  EXPECT_FALSE(Exists(trash + "/files/plain"));
  EXPECT_FALSE(Exists(trash + "/files/tree/plain_inside"));
  for (const char* kept : {"/files/ro", "/info/ro.trashinfo", "/files/held", "/info/held.trashinfo",
                           "/files/fifo", "/files/sock", "/files/tree/ro_inside", "/info/tree.trashinfo"})
    EXPECT_TRUE(Exists(trash + kept)) << kept;
}

TEST(Trash, EmptyingAsAnOrdinaryUserClearsReadOnlyFolders) {
  if (!IsRoot()) GTEST_SKIP() << "needs root to hand the tree to another user";
  TrashFixture f;
  ASSERT_EQ(::chmod(f.root.constData(), 0755), 0);
  ChownTree(f.root, kNobodyUid, kNobodyGid);
  const int status = RunAs(kNobodyUid, kNobodyGid, [&] {
    TrashScope scope = f.Scope();
    scope.uid = kNobodyUid;
    MakeTrash(f.volume + "/.Trash-65534");
    AddItem(f.volume + "/.Trash-65534", "mine", "mine.txt");
    const EmptyTrashReport report = EmptyListed(scope);
    for (const TrashLeftover& left : report.left)
      ::fprintf(stderr, "left %s: %s\n", qPrintable(left.path), qPrintable(left.reason));
    // The home trash (with the read-only folder) and the user's own volume trash.
    return report.left.empty() && report.itemsRemoved == 5 && !Exists(f.home + "/files/dir") ? 0 : 1;
  });
  EXPECT_EQ(status, 0);
}

// Only the items listed go, and each only while it is the item listed: what
// was trashed or changed since stays, with the rest of the trash.
TEST(Trash, EmptyingRemovesOnlyTheListedItemsAsListed) {
  struct Case {
    const char* name;
    std::function<void(const QByteArray& trash)> change;  // after the listing
    std::vector<const char*> kept;
    qint64 removed = 3;  // of the four listed
  };
  const std::vector<Case> cases = {
      {"nothing changed", [](const QByteArray&) {}, {}, 4},
      {"trashed since", [](const QByteArray& t) { AddItem(t, "new", "/home/u/new"); },
       {"/files/new", "/info/new.trashinfo"}, 4},
      {"item swapped for another file",
       [](const QByteArray& t) {
         ::unlink((t + "/files/a").constData());
         AddItem(t, "a", "/home/u/other");
       },
       {"/files/a", "/info/a.trashinfo"}},
      {"item swapped for a symlink",
       [](const QByteArray& t) {
         ::unlink((t + "/files/a").constData());
         MakeSymlink(t + "/files/b", t + "/files/a");
       },
       {"/files/a", "/info/a.trashinfo"}},
      {"item rewritten", [](const QByteArray& t) { MakeFile(t + "/files/a", "0123456789abc"); },
       {"/files/a", "/info/a.trashinfo"}},
      {"info file rewritten",
       [](const QByteArray& t) {
         ::unlink((t + "/info/a.trashinfo").constData());
         MakeFile(t + "/info/a.trashinfo", InfoText("/home/u/elsewhere"));
       },
       {"/files/a", "/info/a.trashinfo"}},
      {"info file given to an item that had none",
       [](const QByteArray& t) { MakeFile(t + "/info/bare.trashinfo", InfoText("/home/u/bare")); },
       {"/files/bare", "/info/bare.trashinfo"}},
      {"folder swapped for another folder",
       [](const QByteArray& t) {
         ASSERT_EQ(::rename((t + "/files/tree").constData(), (t + "/moved").constData()), 0);
         MakeFolder(t + "/files/tree");
         MakeFile(t + "/files/tree/inside", "new");
       },
       {"/files/tree/inside", "/info/tree.trashinfo"}},
      {"file put into a listed folder", [](const QByteArray& t) { MakeFile(t + "/files/tree/late", "x"); },
       {"/files/tree/late", "/info/tree.trashinfo"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CleanTree tree;
    const QByteArray trash = Native(tree.Root()) + "Trash";
    MakeTrash(trash);
    AddItem(trash, "a", "/home/u/a");
    AddItem(trash, "b", "/home/u/b");
    MakeFile(trash + "/files/bare", "12");
    MakeFolder(trash + "/files/tree");
    MakeFile(trash + "/files/tree/inside", "1234");
    MakeFile(trash + "/info/tree.trashinfo", InfoText("/home/u/tree"));
    const TrashScope scope{NativeToText(trash + "/"), {}, quint32(::geteuid())};
    const std::vector<TrashItem> listed = ListTrash(scope);
    ASSERT_EQ(listed.size(), 4u);
    ::usleep(20000);  // a rewrite in the same clock tick would look unchanged
    c.change(trash);

    const EmptyTrashReport report = RemoveTrashItems(listed);
    EXPECT_FALSE(Exists(trash + "/files/b"));
    EXPECT_FALSE(Exists(trash + "/info/b.trashinfo"));
    for (const char* kept : c.kept) EXPECT_TRUE(Exists(trash + kept)) << kept;
    const qint64 removed = std::count(report.removed.begin(), report.removed.end(), true);
    EXPECT_EQ(report.itemsRemoved, removed);
    EXPECT_EQ(removed, c.removed);
  }
}

TEST(Trash, EmptyingWithNothingListedRemovesNothing) {
  TrashFixture f;
  const EmptyTrashReport report = RemoveTrashItems({});
  EXPECT_EQ(report.itemsRemoved, 0);
  EXPECT_EQ(ListTrash(f.Scope()).size(), 6u);
  EXPECT_TRUE(Exists(f.home + "/info/orphan.trashinfo"));
  EXPECT_TRUE(Exists(f.home + "/directorysizes"));
}

TEST(Trash, CurrentScopeFollowsTheDataHome) {
  CleanTree tree;
  const ScopedEnv data("XDG_DATA_HOME", Native(tree.Root() + "share").constData());
  MakeFolder(Native(tree.Root()) + "share");
  const TrashScope scope = CurrentTrashScope();
  EXPECT_EQ(scope.uid, quint32(::geteuid()));
  char real[PATH_MAX];
  ASSERT_NE(::realpath(Native(tree.Root() + "share").constData(), real), nullptr);
  EXPECT_EQ(scope.homeTrash, NativeToText(real) + u"/Trash/"_qs);
  EXPECT_FALSE(scope.volumeTops.empty());
}
