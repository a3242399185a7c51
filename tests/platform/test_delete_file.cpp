/*
 * Tests for FileDeleter and DeleteFile: each test builds a fresh CleanTree, deletes named entries
 * and compares the DeleteResult with the expected one. Afterwards it checks what still exists, and
 * that nothing reached through a symlink lost its contents. The cases cover every kind of entry,
 * folder components that are symlinks or files, entries replaced after a scan, files held open,
 * and permission rules for an unprivileged user. A scanned FileIdentity, when passed, lets the
 * deleter refuse an entry that is no longer the one seen.
 */
#include "platform/delete_file.h"

#include "platform/directory_listing.h"
#include "platform/file_names.h"
#include "support/fs_fixtures.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

#include <QSet>

#include <stdio.h>
#include <sys/stat.h>

using namespace platform;
using namespace fs_fixtures;

namespace {

// Deletes take text paths, so native names, including ones with invalid UTF-8 such as
// "bad\xFF\xC3name", are turned into text the same way a listing would name them.
QString Text(const QByteArray& native) { return NativeToText(native); }

}  // namespace

TEST(DeleteFile, OnlyFilesAndLinksTheUserMayWrite) {
  CleanTree tree;
  const QByteArray root = Native(tree.Root());
  MakeFolder(root + "outside");
  MakeFile(root + "outside/keep", "precious");
  MakeFile(root + "file");
  MakeFile(root + "bad\xFF\xC3name");
  MakeFile(root + "new\nline");
  MakeFile(root + "ro", "x", 0444);
  // link_file and link_folder point into "outside", so the final checks show that deleting a link
  // never touches its target.
  MakeSymlink(root + "outside/keep", root + "link_file");
  MakeSymlink(root + "outside", root + "link_folder");
  MakeSymlink("nowhere", root + "dangling");
  MakeFolder(root + "folder");
  MakeFifo(root + "fifo");
  MakeSocket(root + "sock");

  struct Case {
    QByteArray name;
    DeleteResult result;
  };
  // Order matters: "link_folder/keep" comes after "link_folder", so by then the link is gone and
  // the path no longer exists, giving Vanished rather than reaching outside/keep.
  const Case cases[] = {
      {"file", DeleteResult::Deleted},
      {"bad\xFF\xC3name", DeleteResult::Deleted},
      {"new\nline", DeleteResult::Deleted},
      {"link_file", DeleteResult::Deleted},
      {"link_folder", DeleteResult::Deleted},
      {"dangling", DeleteResult::Deleted},
      {"ro", DeleteResult::ReadOnly},
      {"folder", DeleteResult::IsFolder},
      {"fifo", DeleteResult::SpecialFile},
      {"sock", DeleteResult::SpecialFile},
      {"missing", DeleteResult::Vanished},
      {"link_folder/keep", DeleteResult::Vanished},  // the link is already gone
      {"dangling/x", DeleteResult::Vanished},
  };
  // One deleter serves every case, so any state it keeps between calls is exercised across
  // different kinds of entries.
  FileDeleter deleter;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    EXPECT_EQ(deleter.Delete(Text(root + c.name)), c.result);
    // An entry must survive exactly when it was not removed: "ro", "folder", "fifo" and "sock"
    // stay, while Deleted entries are gone and Vanished ones never existed.
    EXPECT_EQ(Exists(root + c.name), c.result != DeleteResult::Deleted &&
                                         c.result != DeleteResult::Vanished);
  }
  EXPECT_EQ(tree.Read("outside/keep"), "precious");
  EXPECT_TRUE(Exists(root + "outside"));
}

TEST(DeleteFile, NeverResolvesThroughASymlinkedFolder) {
  CleanTree tree;
  const QByteArray root = Native(tree.Root());
  MakeFolder(root + "outside");
  MakeFile(root + "outside/victim", "precious");
  MakeSymlink(root + "outside", root + "link");
  MakeFile(root + "plain");
  MakeFolder(root + "dir");
  MakeFile(root + "dir/f");

  // Every folder component must be a real folder reached without following a link: "link" is a
  // symlink and "plain" is a file, so both paths report Redirected.
  EXPECT_EQ(DeleteFile(Text(root + "link/victim")), DeleteResult::Redirected);
  EXPECT_EQ(DeleteFile(Text(root + "plain/x")), DeleteResult::Redirected);  // not a folder
  // A ".." component, a relative path and an empty path are refused outright as Failed, before
  // anything is looked up.
  EXPECT_EQ(DeleteFile(Text(root + "dir/../plain")), DeleteResult::Failed);
  EXPECT_EQ(DeleteFile(QStringLiteral("relative/file")), DeleteResult::Failed);
  EXPECT_EQ(DeleteFile(QString()), DeleteResult::Failed);
  EXPECT_EQ(tree.Read("outside/victim"), "precious");
  EXPECT_TRUE(Exists(root + "plain"));
  EXPECT_TRUE(Exists(root + "dir/f"));
}

// A folder swapped for a symlink after the scan: a fresh delete refuses; a
// deleter that already holds the folder keeps working on the real folder it
// resolved (now renamed) and still never reaches the link's target.
TEST(DeleteFile, FolderSwappedForSymlinkAfterTheScanRedirectsNothing) {
  for (const bool warmDeleter : {false, true}) {
    SCOPED_TRACE(warmDeleter ? "deleter holds the folder" : "fresh delete");
    CleanTree tree;
    const QByteArray root = Native(tree.Root());
    MakeFolder(root + "outside");
    MakeFile(root + "outside/victim", "precious");
    MakeFolder(root + "scan");
    MakeFile(root + "scan/first");
    MakeFile(root + "scan/victim", "junk");

    std::vector<FileEntry> scanned = ListDirectory(tree.Path("scan/"));
    ASSERT_EQ(scanned.size(), 2u);
    FileDeleter deleter;
    // Deleting "scan/first" first makes the deleter open and keep the scan folder, which the later
    // rename then moves to "moved".
    if (warmDeleter) { ASSERT_EQ(deleter.Delete(tree.Path("scan/first")), DeleteResult::Deleted); }
    const auto victim = std::find_if(scanned.begin(), scanned.end(),
                                     [](const FileEntry& e) { return e.name == u"victim"; });
    // The swap happens after the scan: "scan" becomes a symlink to "outside", which also holds a
    // file named "victim".
    ASSERT_EQ(::rename((root + "scan").constData(), (root + "moved").constData()), 0);
    MakeSymlink(root + "outside", root + "scan");

    // The identity the scan saw is passed, so the file reached by the name must match it as well
    // as the path.
    const DeleteResult result = deleter.Delete(tree.Path("scan/victim"), victim->Identity());
    EXPECT_EQ(tree.Read("outside/victim"), "precious");
    if (warmDeleter) {
      // The warm deleter keeps working in the folder it already holds, so it removes moved/victim.
      // A fresh delete meets the symlink and refuses.
      EXPECT_EQ(result, DeleteResult::Deleted);
      EXPECT_FALSE(Exists(root + "moved/victim"));
    } else {
      EXPECT_EQ(result, DeleteResult::Redirected);
      EXPECT_TRUE(Exists(root + "moved/victim"));
    }
  }
}

TEST(DeleteFile, AnEntryThatChangedSinceTheScanIsRefused) {
  CleanTree tree;
  const QByteArray root = Native(tree.Root());
  struct Case {
    const char* replacement;
    DeleteResult result;
  };
  const Case cases[] = {
      {"file", DeleteResult::Replaced},
      {"folder", DeleteResult::IsFolder},
      {"fifo", DeleteResult::SpecialFile},
      {"symlink", DeleteResult::Replaced},
      {"socket", DeleteResult::SpecialFile},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.replacement);
    const QByteArray path = root + "entry";
    MakeFile(path, "seen");
    // The identity is taken before the swap, as a scan would have recorded it.
    const FileIdentity seen = IdentityOf(path);
    // Made while the old entry still exists, so it cannot reuse its inode.
    const QByteArray next = root + "next";
    const QByteArray kind = c.replacement;
    if (kind == "file") MakeFile(next, "new");
    if (kind == "folder") MakeFolder(next);
    if (kind == "fifo") MakeFifo(next);
    if (kind == "symlink") MakeSymlink("x", next);
    if (kind == "socket") MakeSocket(next);
    // Unlink then rename keeps the same name but puts a different inode behind it. The entry was
    // made while the old one still existed, so the identities cannot match.
    ASSERT_EQ(::unlink(path.constData()), 0);
    ASSERT_EQ(::rename(next.constData(), path.constData()), 0);
    // A file or symlink fails the identity check and is reported as Replaced. A folder, FIFO or
    // socket is reported by its kind, and every replacement is left in place.
    EXPECT_EQ(DeleteFile(Text(path), seen), c.result);
    EXPECT_TRUE(Exists(path));
    // Clears the tree so that the next case can make "entry" and "next" again.
    RemoveContents(root);
  }
  // Control case: an identity taken from the same unchanged file lets the delete go ahead.
  MakeFile(root + "same");
  EXPECT_EQ(DeleteFile(Text(root + "same"), IdentityOf(root + "same")), DeleteResult::Deleted);
}

TEST(DeleteFile, FileHeldOpenByAnotherProcessIsLeft) {
  CleanTree tree;
  const QByteArray path = Native(tree.Root()) + "busy";
  MakeFile(path, "data");
  {
    // While the holder keeps the file open, both the path-only and the identity form report InUse.
    // Once its scope ends, the same delete succeeds.
    const HeldOpen holder(path);
    ASSERT_TRUE(holder.Ready());
    EXPECT_EQ(DeleteFile(Text(path)), DeleteResult::InUse);
    EXPECT_EQ(DeleteFile(Text(path), IdentityOf(path)), DeleteResult::InUse);
    EXPECT_TRUE(Exists(path));
  }
  EXPECT_EQ(DeleteFile(Text(path)), DeleteResult::Deleted);
}

// As an ordinary user: the owner's lease sees the holder; for a file of
// another owner the lease is refused and the process table is searched. Each
// case runs twice: as a scan hands it over (with the identity it saw, so the
// file is opened first) and as a bare path (looked at first).
TEST(DeleteFile, UnprivilegedUserRules) {
  // Files of two owners can only be made by root; the deletes themselves then run as nobody
  // through RunAs.
  if (!IsRoot()) GTEST_SKIP() << "needs root to prepare files of two owners";
  CleanTree tree;
  struct Case {
    const char* name;
    DeleteResult result;
  };
  const Case cases[] = {
      {"own_busy", DeleteResult::InUse},
      {"foreign_busy", DeleteResult::InUse},
      {"own_free", DeleteResult::Deleted},
      {"own_ro", DeleteResult::ReadOnly},
      {"own_write_only", DeleteResult::Deleted},
      {"foreign_rw", DeleteResult::ReadOnly},
      {"foreign_ww", DeleteResult::Deleted},
      {"locked/f", DeleteResult::PermissionDenied},
  };
  for (const bool seen : {true, false}) {
    SCOPED_TRACE(seen ? "with the identity seen" : "by path alone");
    // Each pass gets its own subfolder, so the files deleted in the first pass are made afresh for
    // the second.
    const QByteArray root = Native(tree.Root()) + (seen ? "seen/" : "bare/");
    MakeFolder(root);
    MakeFile(root + "own_busy");
    MakeFile(root + "foreign_busy", "x", 0666);
    MakeFile(root + "own_free");
    MakeFile(root + "own_ro", "x", 0444);
    MakeFile(root + "own_write_only", "x", 0200);  // the probe cannot open it for reading
    MakeFile(root + "foreign_rw", "x", 0644);
    MakeFile(root + "foreign_ww", "x", 0666);
    MakeFolder(root + "locked");
    MakeFile(root + "locked/f");
    // The whole tree, starting at its root, goes to nobody, so nobody can enter it and write the
    // folders. The three foreign files are then handed back to root.
    ChownTree(Native(tree.Root()), kNobodyUid, kNobodyGid);  // from the top: it must be entered
    for (const char* name : {"foreign_busy", "foreign_rw", "foreign_ww"})
      ASSERT_EQ(::lchown((root + name).constData(), 0, 0), 0);
    // With the folder at 0555 nobody cannot remove entries in it, so "locked/f" gives
    // PermissionDenied.
    ASSERT_EQ(::chmod((root + "locked").constData(), 0555), 0);

    // The lambda runs as nobody and returns how many cases got a different result. Each mismatch
    // is printed with its result text.
    const int failures = RunAs(kNobodyUid, kNobodyGid, [&] {
      const HeldOpen ownHolder(root + "own_busy");
      const HeldOpen foreignHolder(root + "foreign_busy");
      // If either holder could not open its file, 100 is returned so the test fails instead of
      // checking InUse without a holder.
      if (!ownHolder.Ready() || !foreignHolder.Ready()) return 100;
      int wrong = 0;
      FileDeleter deleter;
      for (const Case& c : cases) {
        std::optional<FileIdentity> identity;
        if (seen) identity = IdentityOf(root + c.name);
        // foreign_rw (root-owned, 0644) is not writable by nobody and gives ReadOnly. foreign_ww
        // (0666) is writable and is deleted, since the folder belongs to nobody.
        const DeleteResult got = deleter.Delete(Text(root + c.name), identity);
        if (got != c.result) {
          ::fprintf(stderr, "%s: got %s\n", c.name, qPrintable(DeleteResultText(got)));
          ++wrong;
        }
      }
      return wrong;
    });
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(Exists(root + "own_busy"));
    EXPECT_TRUE(Exists(root + "foreign_busy"));
    EXPECT_TRUE(Exists(root + "locked/f"));
    // Busy and locked files survive both passes, while the world-writable foreign file was really
    // removed.
    EXPECT_FALSE(Exists(root + "foreign_ww"));
  }
}

TEST(DeleteFile, ResultsHaveDistinctTexts) {
  const DeleteResult all[] = {DeleteResult::Deleted,     DeleteResult::Vanished,
                              DeleteResult::InUse,       DeleteResult::ReadOnly,
                              DeleteResult::SpecialFile, DeleteResult::IsFolder,
                              DeleteResult::PermissionDenied, DeleteResult::Redirected,
                              DeleteResult::Replaced,    DeleteResult::Failed};
  QSet<QString> texts;
  for (const DeleteResult r : all) texts.insert(DeleteResultText(r));
  // Ten results give ten texts only if no two results share a text, so the set must hold every
  // one.
  EXPECT_EQ(texts.size(), qsizetype(std::size(all)));
}
