#include "engine/app_cleaner.h"

#include "cleaner_test_support.h"
#include "support/fs_fixtures.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QSet>

#include <cstdio>

using namespace fs_fixtures;

namespace {

constexpr qint64 kHourSeconds = 3600;

// A temporary folder as a live system has it. The scan's clock runs two days
// ahead, so everything made now is old to it unless a time is set later:
// the change time of a new entry is now and cannot be set back.
struct LiveTemp {
  QByteArray tmp;
  qint64 now = QDateTime::currentSecsSinceEpoch();

  explicit LiveTemp(const QByteArray& root) : tmp(root + "tmp/") {
    const qint64 recent = now + 47 * kHourSeconds;  // an hour before the scan's clock
    const qint64 old = now - 72 * kHourSeconds;
    for (const char* file : {"old", "read_recently", "written_recently"}) MakeFile(tmp + file);
    SetTimes(tmp + "old", old, old);
    SetTimes(tmp + "read_recently", recent, old);
    SetTimes(tmp + "written_recently", old, recent);
    for (const char* folder : {"systemd-private-abc-chronyd.service-x", "ssh-Xy12", "busy", "listed",
                               "deep", "deep/systemd-private-y"})
      MakeFolder(tmp + folder);
    for (const char* file : {"systemd-private-abc-chronyd.service-x/secret", "ssh-Xy12/agent.1",
                             "busy/inner", "listed/inner", "deep/systemd-private-y/f"})
      MakeFile(tmp + file);
    SetTimes(tmp + "busy", old, recent);    // something was made in it lately
    SetTimes(tmp + "listed", recent, old);  // only listed lately
  }

  TFileTime Clock() const {
    return FileTimeFromUtc(QDateTime::fromSecsSinceEpoch(now + 48 * kHourSeconds, Qt::UTC));
  }
  QSet<QString> Taken(const QString& base) const {
    return {base + "tmp/old", base + "tmp/listed/inner", base + "tmp/deep/systemd-private-y/f"};
  }
};

// Scans, then cleans in no-guard mode, as whoever runs it; returns what went
// wrong (empty: nothing).
QStringList ScanLiveTemp(const QString& base, const LiveTemp& live) {
  QStringList problems;
  const auto expect = [&problems](bool ok, const QString& what) {
    if (!ok) problems << what;
  };
  TZKRAppCleaner cleaner;
  cleaner.SetFolders(TreeFolders(base));
  cleaner.SetClock([&live] { return live.Clock(); });
  QSet<QString> files, folders;
  cleaner.SetOnScanning([&](quint32 type, const QString& name, quint32, const TFileTime*, quint32) {
    (type == 0 ? folders : files).insert(name);
  });
  expect(cleaner.TempMinAgeHours() == 24, QStringLiteral("not 24 hours by default"));
  cleaner.DoScan(1);
  expect(files == live.Taken(base), QStringLiteral("files: ") + QStringList(files.values()).join(u' '));
  expect(folders == QSet<QString>{base + "tmp/listed/", base + "tmp/deep/", base + "tmp/deep/systemd-private-y/"},
         QStringLiteral("folders: ") + QStringList(folders.values()).join(u' '));
  // read_recently, written_recently, busy, and the two live folders.
  expect(cleaner.ScanKeptFilesCount() == 5, QStringLiteral("kept %1").arg(cleaner.ScanKeptFilesCount()));
  expect(cleaner.ScanTotalFilesCount() == 3, QStringLiteral("total %1").arg(cleaner.ScanTotalFilesCount()));

  // The age test off: fresh entries count, live ones stay kept.
  cleaner.SetTempMinAgeHours(0);
  cleaner.SetClock({});
  files.clear();
  cleaner.DoScan(1);
  expect(files.size() == 6, QStringLiteral("age off: %1 files").arg(files.size()));
  expect(cleaner.ScanKeptFilesCount() == 2, QStringLiteral("age off: kept %1").arg(cleaner.ScanKeptFilesCount()));

  // What is kept is never deleted.
  cleaner.SetTempMinAgeHours(24);
  cleaner.SetClock([&live] { return live.Clock(); });
  cleaner.DoNoGuard(1);
  expect(cleaner.CleanTotalFilesCount() == 3, QStringLiteral("deleted %1").arg(cleaner.CleanTotalFilesCount()));
  for (const char* left : {"read_recently", "written_recently", "busy/inner", "ssh-Xy12/agent.1",
                           "systemd-private-abc-chronyd.service-x/secret"})
    expect(Exists(live.tmp + left), QStringLiteral("deleted ") + QString::fromUtf8(left));
  return problems;
}

class TempFolderScanTest : public ::testing::Test {
protected:
  CleanTree tree;
  QByteArray root = Native(tree.Root());

  void SetUp() override {
    for (const char* folder : {"tmp", "cwd", "home"}) MakeFolder(root + folder);
  }
};

TEST_F(TempFolderScanTest, RecentAndLiveEntriesAreKeptAndCounted) {
  const LiveTemp live(root);
  EXPECT_EQ(ScanLiveTemp(tree.Root(), live).join(u"; ").toStdString(), "");
}

// The same tree owned by an unprivileged user, scanned as that user: the
// rules do not depend on the power to delete everything.
TEST_F(TempFolderScanTest, UnprivilegedUserKeepsItsRecentAndLiveEntries) {
  if (!IsRoot()) GTEST_SKIP() << "needs root to become another user; the test above runs as this one";
  const LiveTemp live(root);
  ChownTree(root + "tmp", kNobodyUid, kNobodyGid);
  ASSERT_EQ(::chmod(root.constData(), 0755), 0);
  const QString base = tree.Root();
  const int status = RunAs(kNobodyUid, kNobodyGid, [&base, &live] {
    const QStringList problems = ScanLiveTemp(base, live);
    for (const QString& problem : problems) std::fprintf(stderr, "%s\n", problem.toUtf8().constData());
    return problems.isEmpty() ? 0 : 1;
  });
  EXPECT_EQ(status, 0);
}

// Root sees everything as its own only where root owns it: the entries of
// other users, live or not, are not even counted as kept.
TEST_F(TempFolderScanTest, OtherUsersEntriesAreNeitherTakenNorCountedAsKept) {
  if (!IsRoot()) GTEST_SKIP() << "needs root to create entries of another user";
  MakeFolder(root + "tmp/systemd-private-theirs");
  MakeFile(root + "tmp/their_recent");
  ChownTree(root + "tmp/systemd-private-theirs", kNobodyUid, kNobodyGid);
  ChownTree(root + "tmp/their_recent", kNobodyUid, kNobodyGid);
  TZKRAppCleaner cleaner;
  cleaner.SetFolders(TreeFolders(tree.Root()));
  cleaner.DoScan(1);
  EXPECT_EQ(cleaner.ScanTotalFilesCount(), 0);
  EXPECT_EQ(cleaner.ScanKeptFilesCount(), 0);
}

}  // namespace
