// Safety of what the cleaners find and of the clean that follows, on real
// trees, as root and again as an unprivileged user.
#include "engine/app_cleaner.h"
#include "engine/ext_cleaner.h"

#include "cleaner_test_support.h"
#include "platform/delete_file.h"
#include "platform/file_names.h"
#include "support/fs_fixtures.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QSet>

#include <errno.h>
#include <ftw.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <functional>

using namespace fs_fixtures;
using platform::DeleteResult;

namespace {

// One file a preview listed: what a clean is asked to delete.
struct Listed {
  // The identity taken at preview time goes to the deleter together with the path.
  QString path;
  platform::FileIdentity identity;
};

// nftw takes a plain function pointer, so the captureless callback reaches the set being filled
// through this global; it points at a live set only while Snapshot runs.
QSet<QByteArray>* gSnapshot = nullptr;

// Every entry below the folder, symlinks as themselves, this file system only.
QSet<QByteArray> Snapshot(const QByteArray& folder) {
  QSet<QByteArray> entries;
  gSnapshot = &entries;
  ::nftw(folder.constData(),
         [](const char* path, const struct stat*, int, struct FTW*) {
           gSnapshot->insert(QByteArray(path));
           return 0;
         },
         16, FTW_PHYS | FTW_MOUNT);
  gSnapshot = nullptr;
  return entries;
}

// scan/ holds junk of every awkward kind; outside/ must never be touched.
void BuildTree(const QByteArray& base) {
  // loopdir exists only so the symlink inside it can point back at its own folder.
  for (const char* folder : {"scan", "scan/sub", "scan/sub/deep", "scan/loopdir", "outside", "outside2",
                             "outside2/deep"})
    MakeFolder(base + folder, 0777);
  for (const char* file : {"scan/a.log", "scan/sub/b.log", "scan/sub/deep/c.log", "scan/held.log",
                           "scan/bad\xFF\xFE.log", "scan/new\nline.log", "outside/victim.log",
                           "outside/inner.log", "outside2/b.log", "outside2/deep/c.log"})
    MakeFile(base + file, "precious");
  // The read-only file, FIFO and socket are the entries the clean is expected to refuse, each with
  // its own result.
  MakeFile(base + "scan/ro.log", "x", 0444);
  MakeFifo(base + "scan/fifo.log");
  MakeSocket(base + "scan/sock.log");
  // link_out leads into outside/, link_file.log to a file there, loop back to scan/ and
  // loopdir/self to its own folder; a walk that followed links would leave scan/ or never end.
  MakeSymlink(base + "outside", base + "scan/link_out");
  MakeSymlink(base + "outside/victim.log", base + "scan/link_file.log");
  MakeSymlink(".", base + "scan/loop");
  MakeSymlink("../loopdir", base + "scan/loopdir/self");
}

// What the preview must list (relative to scan/) and what the clean then does.
const QMap<QByteArray, DeleteResult>& ExpectedClean() {
  // Of the symlinks only link_file.log ends in .log, so it is the only one expected in a listing;
  // held.log is kept open by the caller, hence InUse.
  static const QMap<QByteArray, DeleteResult> expected{
      {"a.log", DeleteResult::Deleted},
      {"sub/b.log", DeleteResult::Deleted},
      {"sub/deep/c.log", DeleteResult::Deleted},
      {"bad\xFF\xFE.log", DeleteResult::Deleted},
      {"new\nline.log", DeleteResult::Deleted},
      {"link_file.log", DeleteResult::Deleted},  // the link itself, never its target
      {"ro.log", DeleteResult::ReadOnly},
      {"held.log", DeleteResult::InUse},
      {"fifo.log", DeleteResult::SpecialFile},
      {"sock.log", DeleteResult::SpecialFile},
  };
  return expected;
}

std::vector<Listed> PreviewExt(const QByteArray& base) {
  TZKRExtCleaner cleaner;
  cleaner.ScanOptions()->AddDir(platform::NativeToText(base + "scan"), true);
  cleaner.ScanOptions()->AddExt(QStringLiteral(".log"));
  // 31 lets hidden entries be listed as well.
  cleaner.ScanOptions()->SetFileAttribute(31);
  cleaner.DoScan(0);
  std::vector<Listed> listed;
  for (int i = 0; i < cleaner.ScanFileItemsCount(); ++i)
    listed.push_back({cleaner.ScanFileItems(i)->FullFileName(), cleaner.ScanFileItems(i)->Identity()});
  return listed;
}

std::vector<Listed> PreviewApp(const QByteArray& base) {
  TZKRAppCleaner cleaner;
  TZKRAppFolders folders = TreeFolders(platform::NativeToText(base));
  // Points the temporary-files category at scan/ so this cleaner walks the same tree as the
  // extension preview.
  folders.TempFolder = [base] { return platform::NativeToText(base + "scan/"); };
  cleaner.SetFolders(folders);
  cleaner.SetTempMinAgeHours(0);  // the tree is fresh
  std::vector<Listed> listed;
  cleaner.SetOnScanning([&](quint32 type, const QString& name, quint32, const TFileTime*, quint32) {
    // Callbacks with type 0 are not taken as finds; for the others the identity is read from the
    // cleaner's current entry at the moment of the callback.
    if (type != 0) listed.push_back({name, cleaner.ScanningEntry()->Identity()});
  });
  cleaner.DoScan(1);
  return listed;
}

using Preview = std::function<std::vector<Listed>(const QByteArray&)>;

// Previews, cleans what the preview listed, and checks both against the
// expectation and the tree. Returns what went wrong (empty: nothing).
QStringList PreviewThenClean(const QByteArray& base, const Preview& preview) {
  QStringList problems;
  const auto fail = [&](const QString& what) { problems << what; };
  const QByteArray scan = base + "scan/";
  const std::vector<Listed> listed = preview(base);
  QMap<QByteArray, DeleteResult> outcome;
  // Taken after the preview but before any delete, so the difference with the later snapshot is
  // exactly what the clean did.
  const QSet<QByteArray> before = Snapshot(base);
  platform::FileDeleter deleter;
  for (const Listed& item : listed) {
    const QByteArray native = platform::TextToNative(item.path);
    // Compared as native bytes so names with invalid bytes or a newline compare exactly; an item
    // outside scan/ is reported and never deleted.
    if (!native.startsWith(scan)) {
      fail(QStringLiteral("listed outside the scanned folder: ") + item.path);
      continue;
    }
    // Keys are relative to scan/, e.g. base/scan/sub/b.log becomes sub/b.log; a path listed twice
    // collapses into one key, which the size check below catches.
    outcome.insert(native.mid(scan.size()), deleter.Delete(item.path, item.identity));
  }
  if (outcome.size() != qsizetype(listed.size())) fail(QStringLiteral("a file was listed twice"));
  for (auto it = ExpectedClean().begin(); it != ExpectedClean().end(); ++it) {
    if (!outcome.contains(it.key()))
      fail(QStringLiteral("not listed: ") + platform::NativeToText(it.key()));
    else if (outcome[it.key()] != it.value())
      fail(QStringLiteral("%1: %2").arg(platform::NativeToText(it.key()),
                                         platform::DeleteResultText(outcome[it.key()])));
  }
  // The clean removed exactly what it reports as deleted, nothing else.
  QSet<QByteArray> removed = before - Snapshot(base);
  for (auto it = outcome.begin(); it != outcome.end(); ++it) {
    // remove() returns whether the entry was there, so each outcome must have vanished exactly
    // when it reports Deleted; whatever stays in removed went without being listed.
    const bool gone = removed.remove(scan + it.key());
    if (gone != (it.value() == DeleteResult::Deleted))
      fail(QStringLiteral("clean and report disagree on ") + platform::NativeToText(it.key()));
  }
  for (const QByteArray& path : removed) fail(QStringLiteral("removed unasked: ") + platform::NativeToText(path));
  if (!Exists(base + "outside/victim.log") || !Exists(base + "outside/inner.log"))
    fail(QStringLiteral("the target of a symlink was touched"));
  return problems;
}

// After the preview, a listed folder is swapped for a symlink to a folder
// that holds files of the same names.
QStringList SwapAfterPreview(const QByteArray& base, const Preview& preview) {
  QStringList problems;
  const std::vector<Listed> listed = preview(base);
  // sub becomes sub_real and a symlink to outside2 takes its place; outside2 holds b.log and
  // deep/c.log, the same relative names, so the listed paths now resolve into outside2.
  if (::rename((base + "scan/sub").constData(), (base + "scan/sub_real").constData()) != 0 ||
      ::symlink((base + "outside2").constData(), (base + "scan/sub").constData()) != 0)
    return {QStringLiteral("cannot swap the folder")};
  platform::FileDeleter deleter;
  for (const Listed& item : listed) {
    // Only items under scan/sub/ are retried, and any of them reporting Deleted is a problem.
    if (!item.path.contains(QStringLiteral("/scan/sub/"))) continue;
    const DeleteResult result = deleter.Delete(item.path, item.identity);
    if (result == DeleteResult::Deleted) problems << QStringLiteral("deleted through the swapped folder: ") + item.path;
  }
  if (!Exists(base + "outside2/b.log") || !Exists(base + "outside2/deep/c.log"))
    problems << QStringLiteral("a file behind the swapped-in symlink was deleted");
  // Nothing may be deleted through the swap, so the original folder must still hold its file under
  // its new name.
  if (!Exists(base + "scan/sub_real/b.log")) problems << QStringLiteral("the moved folder lost a file");
  return problems;
}

// No-guard mode: the folder is swapped while the scan is inside it.
QStringList SwapDuringNoGuard(const QByteArray& base) {
  TZKRAppCleaner cleaner;
  TZKRAppFolders folders = TreeFolders(platform::NativeToText(base));
  folders.TempFolder = [base] { return platform::NativeToText(base + "scan/"); };
  cleaner.SetFolders(folders);
  cleaner.SetTempMinAgeHours(0);  // the tree is fresh
  bool swapped = false;
  cleaner.SetOnScanning([&](quint32, const QString& name, quint32, const TFileTime*, quint32) {
    // The swap happens once, the first time a reported name ends in the deep subfolder, that is
    // while the walk is inside sub.
    if (swapped || !name.endsWith(QStringLiteral("/scan/sub/deep/"))) return;
    swapped = ::rename((base + "scan/sub").constData(), (base + "scan/sub_real").constData()) == 0 &&
              ::symlink((base + "outside2").constData(), (base + "scan/sub").constData()) == 0;
  });
  // No-guard mode deletes while it walks: afterwards plain junk such as a.log must be gone while
  // everything reached through the swapped link must remain.
  cleaner.DoNoGuard(1);
  QStringList problems;
  if (!swapped) problems << QStringLiteral("the swap did not happen");
  if (!Exists(base + "outside2/b.log") || !Exists(base + "outside2/deep/c.log"))
    problems << QStringLiteral("no-guard mode deleted through the swapped folder");
  if (!Exists(base + "outside/victim.log")) problems << QStringLiteral("a symlink target was deleted");
  if (Exists(base + "scan/a.log")) problems << QStringLiteral("no-guard mode left plain junk");
  return problems;
}

struct Scenario {
  const char* name;
  std::function<QStringList(const QByteArray&)> run;
};

const std::vector<Scenario>& Scenarios() {
  static const std::vector<Scenario> scenarios{
      {"extension preview, then clean", [](const QByteArray& b) { return PreviewThenClean(b, PreviewExt); }},
      {"temporary-files preview, then clean", [](const QByteArray& b) { return PreviewThenClean(b, PreviewApp); }},
      {"extension preview, folder swapped", [](const QByteArray& b) { return SwapAfterPreview(b, PreviewExt); }},
      {"temporary-files preview, folder swapped", [](const QByteArray& b) { return SwapAfterPreview(b, PreviewApp); }},
      {"no-guard, folder swapped mid-scan", SwapDuringNoGuard},
  };
  return scenarios;
}

void ExpectNoProblems(const char* scenario, const QStringList& problems) {
  EXPECT_TRUE(problems.isEmpty()) << scenario << ":\n" << problems.join(u'\n').toStdString();
}

TEST(CleanerSafety, AsTheCurrentUser) {
  for (const Scenario& scenario : Scenarios()) {
    // Each scenario deletes or moves entries, so each gets a freshly built tree.
    CleanTree tree;
    const QByteArray base = Native(tree.Root());
    BuildTree(base);
    // The handle stays open until the end of this loop pass, covering the whole scenario run.
    HeldOpen held(base + "scan/held.log");
    ASSERT_TRUE(held.Ready());
    ExpectNoProblems(scenario.name, scenario.run(base));
  }
}

TEST(CleanerSafety, AsAnUnprivilegedUser) {
  if (!IsRoot()) GTEST_SKIP() << "needs root to switch users";
  for (const Scenario& scenario : Scenarios()) {
    CleanTree tree;
    const QByteArray base = Native(tree.Root());
    BuildTree(base);
    ChownTree(base, kNobodyUid, kNobodyGid);
    ASSERT_EQ(::chmod(base.constData(), 0755), 0);
    // Opened here, before switching users, so a process of a different user holds the file.
    HeldOpen held(base + "scan/held.log");  // held by another user's process
    ASSERT_TRUE(held.Ready());
    // Only a 0 or 1 status comes back from the run, so problems are printed where they arise.
    const int status = RunAs(kNobodyUid, kNobodyGid, [&] {
      const QStringList problems = scenario.run(base);
      for (const QString& p : problems) std::fprintf(stderr, "%s\n", p.toLocal8Bit().constData());
      return problems.isEmpty() ? 0 : 1;
    });
    EXPECT_EQ(status, 0) << scenario.name;
  }
}

// A file system mounted inside a scanned folder is not entered.
TEST(CleanerSafety, MountedFileSystemInsideTheScannedFolderIsNotEntered) {
  if (!IsRoot()) GTEST_SKIP() << "mounting needs root";
  CleanTree tree;
  const QByteArray base = Native(tree.Root());
  BuildTree(base);
  MakeFolder(base + "scan/mnt");
  // Where tmpfs cannot be mounted, for example without the needed rights, the test is skipped
  // rather than failed.
  if (::mount("tmpfs", (base + "scan/mnt").constData(), "tmpfs", 0, "size=1m") != 0)
    GTEST_SKIP() << "tmpfs cannot be mounted here: " << std::strerror(errno);
  MakeFile(base + "scan/mnt/mounted.log");
  const std::vector<Listed> ext = PreviewExt(base);
  const std::vector<Listed> app = PreviewApp(base);
  ::umount2((base + "scan/mnt").constData(), MNT_DETACH);
  for (const auto* listed : {&ext, &app}) {
    bool sawPlain = false;
    for (const Listed& item : *listed) {
      EXPECT_FALSE(item.path.contains(QStringLiteral("/mnt/"))) << item.path.toStdString();
      // sawPlain proves each preview really scanned the tree, so an empty listing cannot pass.
      sawPlain |= item.path.endsWith(QStringLiteral("/scan/a.log"));
    }
    EXPECT_TRUE(sawPlain);
  }
}

}  // namespace
