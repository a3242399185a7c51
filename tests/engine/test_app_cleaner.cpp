/*
 * Tests TZKRAppCleaner, which scans category folders supplied by TZKRAppFolders and reports each
 * entry through its OnScanning handler. It keeps one summary record per category and raises begin
 * and end events around each scan. The fixture points every folder into a fresh test tree, turns
 * off the minimum age for temporary files and records reports with RecordReports. The tests check
 * which entries each category reports, how unset or unsafe folders are refused and how symlinked
 * folders resolve. They also cover stopping, failing handlers, huge files, another user's entries,
 * the trash, and what DoNoGuard deletes.
 */
#include "engine/app_cleaner.h"

#include "cleaner_test_support.h"
#include "platform/file_names.h"
#include "support/fs_fixtures.h"
#include "util/folder_utils.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSet>

#include <stdexcept>

using namespace fs_fixtures;

namespace {

// Folder reports carry type 0, so NamesOf(reports, 0) gathers them.
QSet<QString> NamesOf(const std::vector<AppReport>& reports, quint32 type) {
  QSet<QString> names;
  for (const AppReport& r : reports)
    if (r.scanType == type) names.insert(r.name);
  return names;
}

class AppCleanerTest : public ::testing::Test {
protected:
  CleanTree tree;
  // The byte form of the tree root, which the file-making helpers extend by appending relative
  // names.
  QByteArray root = Native(tree.Root());
  TZKRAppCleaner cleaner;
  std::vector<AppReport> reports;

  // These folders must exist because TreeFolders points the categories at them.
  void SetUp() override {
    for (const char* folder : {"tmp", "cwd", "recent", "config", "cache", "home"})
      MakeFolder(root + folder);
    cleaner.SetFolders(TreeFolders(tree.Root()));
    cleaner.SetTempMinAgeHours(0);  // the files here are all fresh
    RecordReports(cleaner, &reports);
  }
  // Absolute path text in the form the cleaner reports, for comparing with report names.
  QString P(const char* relative) const { return tree.Root() + QString::fromUtf8(relative); }
};

TEST_F(AppCleanerTest, SelectionsWithoutFilesRaiseBothEventsAndKeepTenRecords) {
  struct Case {
    quint32 bits;
    qint32 result;
  };
  // No bit; a category without a scanner; the extension bit and higher bits
  // that this cleaner ignores; every folder category on empty folders.
  const Case cases[] = {{0, 0}, {128, 1}, {256, 1}, {1024, 0}, {0xFFFFF800u, 0}, {0x27B, 0}};
  // 0x27B sets bits 0, 1, 3, 4, 5, 6 and 9; 128 and 256 give result 1, while 1024 and the high
  // bits give 0.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bits);
    std::vector<QString> events;
    cleaner.SetOnBeginScan([&](QObject* sender) {
      EXPECT_EQ(sender, &cleaner);
      // Raised before anything changes.
      events.push_back(QStringLiteral("begin %1").arg(cleaner.ScanStatus() == zstScanning));
    });
    cleaner.SetOnEndScan([&](QObject* sender) {
      EXPECT_EQ(sender, &cleaner);
      EXPECT_EQ(cleaner.ScanStatus(), zstScanFinished);
      events.push_back(QStringLiteral("end"));
    });
    reports.clear();
    EXPECT_EQ(cleaner.DoScan(c.bits), c.result);
    // Exactly one begin and one end per scan, and the begin sees a status that is not yet
    // scanning.
    EXPECT_EQ(events, (std::vector<QString>{QStringLiteral("begin 0"), QStringLiteral("end")}));
    // ScanTypes echoes the requested bits unchanged, even those no scanner handles.
    EXPECT_EQ(cleaner.ScanTypes(), c.bits);
    EXPECT_TRUE(reports.empty());
    // Always ten records, one per low bit in bit order, even when every count is zero; indexes
    // outside 0..9 give null.
    ASSERT_EQ(cleaner.ScanSimpleResultsCount(), 10);
    for (int i = 0; i < 10; ++i) {
      EXPECT_EQ(cleaner.ScanSimpleResults(i)->ScanType, 1u << i);
      EXPECT_EQ(cleaner.ScanSimpleResults(i)->FilesCount, 0);
    }
    EXPECT_EQ(cleaner.ScanSimpleResults(10), nullptr);
    EXPECT_EQ(cleaner.ScanSimpleResults(-1), nullptr);
    // The handlers capture this iteration's events vector, so they are cleared before it goes out
    // of scope.
    cleaner.SetOnBeginScan({});
    cleaner.SetOnEndScan({});
  }
}

TEST_F(AppCleanerTest, EachCategoryFindsItsFilesAndOnlyThose) {
  // This system has no Windows folder; here the test gives one.
  TZKRAppFolders folders = TreeFolders(tree.Root());
  // The wrapper answers id 36 with the tree's own folder and passes every other id to the original
  // lambda.
  const auto special = folders.SpecialFolder;
  const QString win = P("win/");
  folders.SpecialFolder = [special, win](int csidl, bool create) {
    return csidl == 36 ? win : special(csidl, create);
  };
  cleaner.SetFolders(folders);
  for (const char* folder : {"tmp/sub", "tmp/.hidden_dir", "cache/deep", "config/Macromedia",
                             "config/Macromedia/Flash Player",
                             "config/Macromedia/Flash Player/#SharedObjects", "win",
                             "win/Prefetch", "win/Downloaded Program Files",
                             "win/SoftwareDistribution", "win/SoftwareDistribution/Download"})
    MakeFolder(root + folder);
  // The table gives the matching rules: hidden entries of the temporary folder are skipped, the
  // prefetch ending must be ".pf" in exactly that case and at the very end, and ".sol" counts only
  // below the cookie folder.
  const struct {
    const char* path;
    int size;
    quint32 expectedType;  // 0: must not be reported
  } files[] = {
      {"tmp/a.txt", 5, 1},
      {"tmp/sub/b", 1, 1},
      {"tmp/.hidden_file", 1, 0},
      {"tmp/.hidden_dir/c", 1, 0},
      {"cache/x.bin", 3, 2},
      {"cache/deep/y", 2, 2},
      {"recent/r.desktop", 4, 8},
      {"win/Prefetch/X.pf", 8, 16},
      {"win/Prefetch/X.PF", 1, 0},
      {"win/Prefetch/x.pfx", 1, 0},
      {"win/Prefetch/x.pf.old", 1, 0},
      {"win/Downloaded Program Files/d.ocx", 9, 32},
      {"win/SoftwareDistribution/Download/u.cab", 10, 64},
      {"config/Macromedia/Flash Player/s.sol", 6, 512},
      {"config/Macromedia/Flash Player/s.SOL", 1, 0},
      {"config/Macromedia/Flash Player/#SharedObjects/t.sol", 7, 512},
      {"config/other.sol", 1, 0},  // outside the cookie folder
  };
  for (const auto& f : files) MakeFile(root + f.path, QByteArray(f.size, 'x'));
  MakeFifo(root + "tmp/pipe");  // a system file counts in the temporary folder

  EXPECT_EQ(cleaner.DoScan(0x3FF), 0);  // the result of the last scanner that ran

  QSet<QString> expectedFiles, expectedFolders;
  qint64 expectedSize = 0;
  for (const auto& f : files) {
    if (!f.expectedType) continue;
    expectedFiles.insert(P(f.path));
    expectedSize += f.size;
  }
  expectedFiles.insert(P("tmp/pipe"));
  // Subfolders are reported as type 0 with a trailing slash; the category roots and the hidden
  // folder are not.
  for (const char* folder : {"tmp/sub/", "cache/deep/", "config/Macromedia/Flash Player/#SharedObjects/"})
    expectedFolders.insert(P(folder));
  QSet<QString> foundFiles;
  for (const AppReport& r : reports) {
    if (r.scanType == 0) continue;
    foundFiles.insert(r.name);
    EXPECT_TRUE(r.hasTime) << r.name.toStdString();
  }
  EXPECT_EQ(foundFiles, expectedFiles);
  EXPECT_EQ(NamesOf(reports, 0), expectedFolders);
  for (const AppReport& r : reports) {
    // Folder reports carry no size, time or attributes, and no ScanningEntry while they are
    // raised.
    if (r.scanType == 0) {
      EXPECT_EQ(r.size32, 0u);
      EXPECT_FALSE(r.hasTime);
      EXPECT_EQ(r.attributes, 0u);
      EXPECT_EQ(r.fullSize, -1);
    }
  }
  for (const auto& f : files) {
    if (!f.expectedType) continue;
    const auto it = std::find_if(reports.begin(), reports.end(),
                                 [&](const AppReport& r) { return r.name == P(f.path); });
    ASSERT_NE(it, reports.end());
    EXPECT_EQ(it->scanType, f.expectedType) << f.path;
    EXPECT_EQ(it->size32, quint32(f.size));
    // Ordinary files report only the archive attribute.
    EXPECT_EQ(it->attributes, quint32(platform::FILE_ATTRIBUTE_ARCHIVE));
  }
  const auto pipe = std::find_if(reports.begin(), reports.end(),
                                 [&](const AppReport& r) { return r.name == P("tmp/pipe"); });
  ASSERT_NE(pipe, reports.end());
  EXPECT_TRUE(pipe->attributes & platform::FILE_ATTRIBUTE_SYSTEM);

  // The fifo counts as a file, which is why the total comes from the set rather than from the
  // table rows.
  EXPECT_EQ(cleaner.ScanTotalFilesCount(), expectedFiles.size());
  EXPECT_EQ(cleaner.ScanTotalFilesSize(), expectedSize);
  // Worked from the table: record 0 has a.txt 5 + b 1 + the fifo 0, so 3 files and 6 bytes; record
  // 1 is 3 + 2; record 9 is 6 + 7 = 13; records 2, 7 and 8 are empty.
  const struct {
    int index;
    qint32 count;
    qint64 size;
  } records[] = {{0, 3, 6}, {1, 2, 5}, {2, 0, 0}, {3, 1, 4}, {4, 1, 8},
                 {5, 1, 9}, {6, 1, 10}, {7, 0, 0}, {8, 0, 0}, {9, 2, 13}};
  for (const auto& r : records) {
    SCOPED_TRACE(r.index);
    EXPECT_EQ(cleaner.ScanSimpleResults(r.index)->FilesCount, r.count);
    EXPECT_EQ(cleaner.ScanSimpleResults(r.index)->FileSize, r.size);
  }
}

// This system has no Windows folder: its categories must never turn into
// paths relative to the current folder.
TEST_F(AppCleanerTest, MissingWindowsFolderLeavesSameNamedFoldersOfTheCurrentFolderAlone) {
  // The real lookup must give no folder for id 36, or the test would scan a real system folder.
  ASSERT_TRUE(SpecialFolderPath(36, false).isEmpty());
  TZKRAppFolders folders = TreeFolders(tree.Root());
  folders.SpecialFolder = [](int csidl, bool create) { return SpecialFolderPath(csidl, create); };
  cleaner.SetFolders(folders);
  for (const char* folder : {"cwd/Prefetch", "cwd/Downloaded Program Files", "cwd/SoftwareDistribution",
                             "cwd/SoftwareDistribution/Download"})
    MakeFolder(root + folder);
  const char* bait[] = {"cwd/Prefetch/APP.pf", "cwd/Downloaded Program Files/x.ocx",
                        "cwd/SoftwareDistribution/Download/u.cab"};
  for (const char* file : bait) MakeFile(root + file);
  const QString previous = QDir::currentPath();
  // The current folder holds same-named folders, so an empty base joined to a category path would
  // land on the bait.
  ASSERT_TRUE(QDir::setCurrent(P("cwd")));
  cleaner.DoNoGuard(16 | 32 | 64);
  // Restored before the checks, so a failing expectation does not leave the process inside the
  // test tree.
  QDir::setCurrent(previous);
  EXPECT_TRUE(reports.empty());
  EXPECT_EQ(cleaner.ScanTotalFilesCount(), 0);
  EXPECT_EQ(cleaner.CleanTotalFilesCount(), 0);
  for (const char* file : bait) EXPECT_TRUE(Exists(root + file)) << file;
  // The category lists no folder either.
  EXPECT_TRUE(cleaner.CategoryFolders(16).isEmpty());
}

TEST_F(AppCleanerTest, TemporaryFolderThatIsTheCurrentFolderOrHoldsHomeIsNotScanned) {
  MakeFolder(root + "home/docs");
  MakeFile(root + "home/docs/thesis.odt");
  MakeFile(root + "cwd/work.txt");
  MakeFolder(root + "tmp/inner");
  MakeFile(root + "tmp/inner/t");
  MakeSymlink(root + "cwd", root + "cwd_link");
  // On a case-sensitive file system CWD is a different folder from cwd, so it must be scanned.
  MakeFolder(root + "CWD");  // another folder on this system, whatever its spelling
  MakeFile(root + "CWD/x");
  struct Case {
    const char* name;
    QString temp, current;
    bool found;
  };
  // Refused: the current folder itself, also through a symlink, the home folder, any folder above
  // it, the root, and relative text; only the CWD and ordinary cases are scanned.
  const Case cases[] = {
      {"same text", P("cwd/"), P("cwd/"), false},
      {"ASCII case differs: another folder", P("CWD/"), P("cwd/"), true},
      {"through a symlink", P("cwd_link/"), P("cwd/"), false},
      {"the home folder", P("home/"), P("cwd/"), false},
      {"above the home folder", tree.Root(), P("cwd/"), false},
      {"the root folder", QStringLiteral("/"), P("cwd/"), false},
      {"relative text", QStringLiteral("tmp/"), P("cwd/"), false},
      {"an ordinary folder", P("tmp/"), P("cwd/"), true},
  };
  const QString previous = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(tree.Root()));  // "tmp/" would resolve to the tree's tmp
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TZKRAppFolders folders = TreeFolders(tree.Root());
    // Each case replaces only the temporary and current folders; the others still point into the
    // tree.
    folders.TempFolder = [t = c.temp] { return t; };
    folders.CurrentFolder = [cur = c.current] { return cur; };
    cleaner.SetFolders(folders);
    reports.clear();
    cleaner.DoScan(1);
    EXPECT_EQ(!reports.empty(), c.found);
    // CategoryFolders agrees with the reports: a refused folder is not listed.
    EXPECT_EQ(!cleaner.CategoryFolders(1).isEmpty(), c.found);
  }
  QDir::setCurrent(previous);
}

TEST_F(AppCleanerTest, ConfiguredFoldersReachedThroughSymlinksAreScannedAsTheirRealFolders) {
  MakeFolder(root + "real_tmp");
  MakeFile(root + "real_tmp/t.txt");
  MakeFolder(root + "real_cache");
  MakeFile(root + "real_cache/c.bin");
  MakeSymlink(root + "real_tmp", root + "tmp_link");
  MakeSymlink(root + "real_cache", root + "cache_link");
  TZKRAppFolders folders = TreeFolders(tree.Root());
  // The replacement SpecialFolder returns empty for every id but 32, so only these two categories
  // have folders.
  folders.TempFolder = [this] { return P("tmp_link/"); };
  folders.SpecialFolder = [this](int csidl, bool) { return csidl == 32 ? P("cache_link/") : QString(); };
  cleaner.SetFolders(folders);
  cleaner.DoScan(1 | 2);
  // Report names use the resolved real path, not the symlink the folder was configured through.
  EXPECT_EQ(NamesOf(reports, 1), QSet<QString>{P("real_tmp/t.txt")});
  EXPECT_EQ(NamesOf(reports, 2), QSet<QString>{P("real_cache/c.bin")});
  EXPECT_EQ(cleaner.CategoryFolders(2), QStringList{P("real_cache/")});
}

TEST_F(AppCleanerTest, HugeFileAddsItsFullSizeAndReportsTheLow32Bits) {
  // 5 << 30 is 5 GiB; its low 32 bits are 5·2^30 - 2^32 = 2^30, so size32 is 1 << 30 while
  // fullSize and the totals keep the whole 5 GiB.
  const qint64 size = 5LL << 30;
  MakeFile(root + "tmp/huge");
  // truncate extends the file without writing data, so the test needs almost no disk space.
  ASSERT_EQ(::truncate((root + "tmp/huge").constData(), size), 0);  // sparse
  cleaner.DoScan(1);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].size32, quint32(1u << 30));
  EXPECT_EQ(reports[0].fullSize, size);
  EXPECT_EQ(cleaner.ScanTotalFilesSize(), size);
  EXPECT_EQ(cleaner.ScanSimpleResults(0)->FileSize, size);
}

TEST_F(AppCleanerTest, StopEndsTheCategoryAtTheNextEntryAndSkipsTheRest) {
  for (int i = 0; i < 5; ++i) MakeFile(root + "recent/r" + QByteArray::number(i));
  MakeFile(root + "cache/c");
  MakeFolder(root + "config/Macromedia");
  MakeFolder(root + "config/Macromedia/Flash Player");
  MakeFile(root + "config/Macromedia/Flash Player/s.sol");
  int endEvents = 0;
  cleaner.SetOnEndScan([&](QObject*) { ++endEvents; });
  cleaner.SetOnScanning([&](quint32 type, const QString& name, quint32, const TFileTime*, quint32) {
    reports.push_back({type, name});
    // Stopping on the first report of category 8 ends that category at once and skips 512;
    // category 2 runs before it, so its single file is already reported.
    if (type == 8) cleaner.StopScan();
  });
  cleaner.DoScan(2 | 8 | 512);
  EXPECT_EQ(NamesOf(reports, 2).size(), 1);
  EXPECT_EQ(NamesOf(reports, 8).size(), 1);
  EXPECT_TRUE(NamesOf(reports, 512).isEmpty());
  // A stopped scan still raises exactly one end event and ends as finished.
  EXPECT_EQ(endEvents, 1);
  EXPECT_EQ(cleaner.ScanStatus(), zstScanFinished);
  // The next scan starts afresh.
  reports.clear();
  cleaner.SetOnScanning({});
  // The stop does not carry over: the next scan reports all five files.
  cleaner.DoScan(8);
  EXPECT_EQ(cleaner.ScanTotalFilesCount(), 5);
}

TEST_F(AppCleanerTest, NoGuardDeletesWhatItReportsExceptWhatMustStay) {
  MakeFile(root + "tmp/junk", "1234");
  // Mode 0444 makes this file read-only.
  MakeFile(root + "tmp/ro", "12", 0444);
  MakeFolder(root + "tmp/sub");
  MakeFile(root + "tmp/sub/junk2", "1");
  MakeFifo(root + "tmp/pipe");
  // Four entries are reported, but only junk (4 bytes) and junk2 (1 byte) are deleted, 5 bytes in
  // all; the read-only file and the fifo stay.
  cleaner.DoNoGuard(1);
  EXPECT_TRUE(cleaner.IsNoGuard());
  EXPECT_EQ(cleaner.ScanTotalFilesCount(), 4);
  EXPECT_EQ(cleaner.CleanTotalFilesCount(), 2);
  EXPECT_EQ(cleaner.CleanTotalFilesSize(), 5);
  EXPECT_FALSE(Exists(root + "tmp/junk"));
  EXPECT_FALSE(Exists(root + "tmp/sub/junk2"));
  EXPECT_TRUE(Exists(root + "tmp/sub"));  // folders are never removed
  EXPECT_TRUE(Exists(root + "tmp/ro"));
  EXPECT_TRUE(Exists(root + "tmp/pipe"));

  // Still no-guard on a plain scan; the clean totals are the caller's.
  MakeFile(root + "tmp/later");
  // DoScan keeps the no-guard mode and does not reset the clean totals, so "later" makes the count
  // 3.
  cleaner.DoScan(1);
  EXPECT_FALSE(Exists(root + "tmp/later"));
  EXPECT_EQ(cleaner.CleanTotalFilesCount(), 3);
}

// On this system the temporary folder is shared: another user's entries are
// theirs, whatever permissions they carry.
TEST_F(AppCleanerTest, TemporaryFilesListOnlyTheUsersOwnEntries) {
  if (!IsRoot()) GTEST_SKIP() << "needs root to create entries of another user";
  MakeFile(root + "tmp/mine");
  MakeFile(root + "tmp/theirs", "x", 0666);
  MakeFolder(root + "tmp/their_folder", 0777);
  MakeFile(root + "tmp/their_folder/inside_mine");
  // Only tmp/mine is expected: not the other user's entries, whatever their mode, nor root's file
  // inside the other user's folder.
  ChownTree(root + "tmp/theirs", kNobodyUid, kNobodyGid);
  ASSERT_EQ(::lchown((root + "tmp/their_folder").constData(), kNobodyUid, kNobodyGid), 0);
  MakeFolder(root + "cache/x");
  MakeFile(root + "cache/x/theirs_in_cache");
  // In the cache the other user's folder is reported and its file listed, because that category is
  // the user's own folder.
  ChownTree(root + "cache/x", kNobodyUid, kNobodyGid);

  cleaner.DoScan(1 | 2);
  EXPECT_EQ(NamesOf(reports, 1), QSet<QString>{P("tmp/mine")});
  EXPECT_TRUE(NamesOf(reports, 0).contains(P("cache/x/")));
  EXPECT_EQ(NamesOf(reports, 2), QSet<QString>{P("cache/x/theirs_in_cache")});  // the user's own cache

  // The same tree seen by the other user: only its own entries.
  MakeFile(root + "tmp/their_folder/their_file");
  ChownTree(root + "tmp/their_folder/their_file", kNobodyUid, kNobodyGid);
  // Opening the tree root to others lets the other user reach the folders below.
  ASSERT_EQ(::chmod(root.constData(), 0755), 0);
  const QString base = tree.Root();
  // RunAs runs the lambda as the other user and returns its status; the lambda returns 0 only when
  // exactly the two entries that user owns were found.
  const int status = RunAs(kNobodyUid, kNobodyGid, [base] {
    TZKRAppCleaner other;
    other.SetFolders(TreeFolders(base));
    other.SetTempMinAgeHours(0);
    QSet<QString> found;
    other.SetOnScanning([&](quint32 type, const QString& name, quint32, const TFileTime*, quint32) {
      if (type == 1) found.insert(name);
    });
    other.DoScan(1);
    const QSet<QString> expected{base + "tmp/theirs", base + "tmp/their_folder/their_file"};
    return found == expected ? 0 : 1;
  });
  EXPECT_EQ(status, 0);
}

TEST_F(AppCleanerTest, RecycleBinItemsAreCountedReportedByOriginalNameAndNeverDeleted) {
  for (const char* folder : {"Trash", "Trash/files", "Trash/info", "Trash/files/album"})
    MakeFolder(root + folder);
  // report.txt has a trashinfo whose original path is percent-encoded; album has none and holds 3
  // + 4 bytes.
  MakeFile(root + "Trash/files/report.txt", "12345");
  MakeFile(root + "Trash/info/report.txt.trashinfo",
           "[Trash Info]\nPath=/home/u/Documents/Report%20final.txt\nDeletionDate=2024-05-01T10:20:30\n");
  MakeFile(root + "Trash/files/album/a.jpg", "123");
  MakeFile(root + "Trash/files/album/b.jpg", "1234");

  // Counted also without a listener; a scan never empties the bin, not even in no-guard mode.
  TZKRAppCleaner quiet;
  quiet.SetFolders(TreeFolders(tree.Root()));
  quiet.DoNoGuard(4);
  // Two items, the file and the album folder counted as one, with 5 + 3 + 4 = 12 bytes.
  EXPECT_EQ(quiet.ScanTotalFilesCount(), 2);
  EXPECT_EQ(quiet.ScanSimpleResults(2)->FilesCount, 2);
  EXPECT_EQ(quiet.ScanSimpleResults(2)->FileSize, 12);

  cleaner.DoNoGuard(4);
  // The file is reported by the decoded last part of its original path, and the folder without
  // info by its own name.
  EXPECT_EQ(NamesOf(reports, 4), (QSet<QString>{QStringLiteral("Report final.txt"), QStringLiteral("album")}));
  EXPECT_EQ(cleaner.ScanTotalFilesSize(), 12);
  EXPECT_EQ(cleaner.CleanTotalFilesCount(), 0);
  EXPECT_TRUE(Exists(root + "Trash/files/report.txt"));
  EXPECT_TRUE(Exists(root + "Trash/files/album/a.jpg"));
  // The category lists the trash root, not its files folder.
  EXPECT_EQ(cleaner.CategoryFolders(4), QStringList{P("Trash/")});
}

TEST_F(AppCleanerTest, ErrorInAHandlerStillFinishesTheScan) {
  MakeFile(root + "tmp/a");
  int endEvents = 0;
  cleaner.SetOnEndScan([&](QObject*) { ++endEvents; });
  cleaner.SetOnScanning([](quint32, const QString&, quint32, const TFileTime*, quint32) {
    throw std::runtime_error("handler failed");
  });
  // The handler's exception propagates out of DoScan, yet the status ends as finished and the end
  // event runs once.
  EXPECT_THROW(cleaner.DoScan(1), std::runtime_error);
  EXPECT_EQ(cleaner.ScanStatus(), zstScanFinished);
  EXPECT_EQ(endEvents, 1);
}

}  // namespace
