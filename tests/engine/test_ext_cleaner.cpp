/*
 * Exercises the extension cleaner and its scan option on real temporary trees. Covered are the
 * option's rules for adding, merging and removing folders and name endings, and which entries a
 * scan lists by name ending, attribute mask and access age. Also covered are the file and folder
 * records a scan produces, sorting, deleting and clearing records, and how a stop and event
 * pumping interleave with the folder walk. The fixture creates files under a fresh tree root and
 * reads results back through the cleaner's record accessors, with helpers that turn relative names
 * into the expected full paths.
 */
#include "engine/ext_cleaner.h"

#include "cleaner_test_support.h"
#include "platform/file_names.h"
#include "support/fs_fixtures.h"
#include "util/file_time.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <functional>

using namespace fs_fixtures;

namespace {

// Folders follow the host's path rules: on POSIX "/x/Temp" and "/x/temp"
// are two folders; extensions fold ASCII case everywhere.
TEST(ExtScanOption, FoldersAreUniqueByExactTextAndExtensionsIgnoringAsciiCase) {
  TZKRExtScanOption option;
  EXPECT_EQ(option.FileAttribute(), 65532u);
  EXPECT_EQ(option.IgnoreInDays(), 0);
  // A zero mask is not kept: it reads back as 31, the value other tests use to include hidden
  // entries.
  option.SetFileAttribute(0);
  EXPECT_EQ(option.FileAttribute(), 31u);

  // Blank text is refused with -1; other text is trimmed, so " /x/Temp " is stored as "/x/Temp".
  EXPECT_EQ(option.AddDir(QStringLiteral("  "), true), -1);
  EXPECT_EQ(option.AddDir(QStringLiteral(" /x/Temp "), true), 0);
  // Re-adding a stored folder returns its index and replaces its include-subfolder flag, so index
  // 0 then reports false.
  EXPECT_EQ(option.AddDir(QStringLiteral("/x/Temp"), false), 0);  // takes the new flag
  EXPECT_EQ(option.AddDir(QStringLiteral("/x/temp"), true), 1);    // another folder here
  EXPECT_EQ(option.AddDir(QStringLiteral("/x/Temp/"), true), 2);   // no separator rules here
  EXPECT_EQ(option.DirsCount(), 3);
  EXPECT_EQ(option.Dirs(0), QStringLiteral("/x/Temp"));
  EXPECT_FALSE(option.DirIncludeSub(0));
  EXPECT_TRUE(option.DirIncludeSub(1));
  // Out-of-range indexes give an empty string or false rather than failing.
  EXPECT_EQ(option.Dirs(3), QString());
  EXPECT_FALSE(option.DirIncludeSub(-1));

  EXPECT_EQ(option.AddExt(QString()), -1);
  EXPECT_EQ(option.AddExt(QStringLiteral(" .log ")), 0);
  // ".LOG" matches the stored ".log" ignoring case, so it returns that index and the stored text
  // keeps its original spelling.
  EXPECT_EQ(option.AddExt(QStringLiteral(".LOG")), 0);
  EXPECT_EQ(option.Exts(0), QStringLiteral(".log"));  // unchanged
  EXPECT_EQ(option.AddExt(QStringLiteral(".ÄLT")), 1);
  EXPECT_EQ(option.AddExt(QStringLiteral(".ält")), 2);  // only ASCII letters fold
  EXPECT_EQ(option.Exts(3), QString());

  EXPECT_FALSE(option.DeleteExt(3));
  // Deleting shifts later entries down: after removing index 1, ".ält" moves from index 2 to 1.
  EXPECT_TRUE(option.DeleteExt(1));
  EXPECT_EQ(option.Exts(1), QStringLiteral(".ält"));
  EXPECT_FALSE(option.DeleteDir(-1));
  // The same shift for folders: "/x/temp" moves from index 1 to 0.
  EXPECT_TRUE(option.DeleteDir(0));
  EXPECT_EQ(option.Dirs(0), QStringLiteral("/x/temp"));
  option.ClearDirs();
  option.ClearExts();
  EXPECT_EQ(option.DirsCount() + option.ExtsCount(), 0);
}

class ExtCleanerTest : public ::testing::Test {
protected:
  CleanTree tree;
  // Declared after tree, so tree is already constructed when root is initialized from it.
  QByteArray root = Native(tree.Root());
  TZKRExtCleaner cleaner;

  // tree.Root() ends with a separator, so P("sub") is the full path of sub.
  QString P(const QByteArray& relative) const { return tree.Root() + QString::fromUtf8(relative); }
  void Files(std::initializer_list<const char*> paths) {
    for (const char* path : paths) MakeFile(root + path, "abc");
  }
  void Exts(std::initializer_list<const char*> exts) {
    for (const char* ext : exts) cleaner.ScanOptions()->AddExt(QString::fromUtf8(ext));
  }
  // Full name -> matched entry.
  QMap<QString, QString> Found() const {
    // Keyed by full name, so two records for one path would collapse into one entry.
    QMap<QString, QString> found;
    for (int i = 0; i < cleaner.ScanFileItemsCount(); ++i)
      found.insert(cleaner.ScanFileItems(i)->FullFileName(), cleaner.ScanFileItems(i)->Ext());
    return found;
  }
  QStringList PathRecords() const {
    QStringList paths;
    for (int i = 0; i < cleaner.ScanPathItemsCount(); ++i) {
      // Folder record IDs are expected to run 1, 2, 3... in list order.
      EXPECT_EQ(cleaner.ScanPathItems(i)->ID(), quint32(i + 1));
      paths << cleaner.ScanPathItems(i)->Path();
    }
    return paths;
  }
};

TEST_F(ExtCleanerTest, NameEndingsMatchLiterallyIgnoringAsciiCaseFirstEntryWins) {
  Files({"mylog.txt", "catalog", "A.LOG", "x.log", "thumbs.db", "oldthumbs.db", "a.~*", "a.~x",
         "b\xFF\xFE.log", "new\nline.log", "\xC3\xA9t\xC3\xA9.LOG", "\xC3\x89T\xC3\x89.txt", ".log",
         "log"});
  // The blank entry is not added; ".log" does not match "catalog" or "log" because the dot is part
  // of the ending, yet it matches a file named exactly ".log".
  Exts({".log", "log.txt", "thumbs.db", ".~*", "\xC3\xA9T\xC3\xA9.txt", "  "});
  cleaner.ScanOptions()->SetFileAttribute(31);  // hidden files too
  // Added without subfolders, so only the root's own entries are candidates.
  cleaner.ScanOptions()->AddDir(tree.Root(), false);
  cleaner.DoScan(0);
  const QMap<QString, QString> expected{
      {P("mylog.txt"), QStringLiteral("log.txt")},
      {P("A.LOG"), QStringLiteral(".log")},
      {P("x.log"), QStringLiteral(".log")},
      {P("thumbs.db"), QStringLiteral("thumbs.db")},
      {P("oldthumbs.db"), QStringLiteral("thumbs.db")},  // a whole name matches any name ending with it
      {P("a.~*"), QStringLiteral(".~*")},                  // '*' is an ordinary character
      {tree.Root() + platform::NativeToText("b\xFF\xFE.log"), QStringLiteral(".log")},
      {P("new\nline.log"), QStringLiteral(".log")},
      {P("\xC3\xA9t\xC3\xA9.LOG"), QStringLiteral(".log")},
      {P(".log"), QStringLiteral(".log")},
  };
  EXPECT_EQ(Found(), expected);  // not "catalog", "a.~x", "ÉTÉ.txt" (only ASCII folds), "log"
}

TEST_F(ExtCleanerTest, RecordsCarryTheEntrysDataAndTheirFolder) {
  MakeFolder(root + "sub");
  MakeFile(root + "sub/f.log", "12345");
  SetAccessTime(root + "sub/f.log", 1700000000);
  cleaner.ScanOptions()->AddDir(tree.Root(), true);
  Exts({".log"});
  std::vector<TZKRExtCleanerScanFileItem*> raised;
  cleaner.SetOnScanning([&](TZKRExtCleanerScanFileItem* item) {
    // The callback runs only after the record is appended, so the item is already last in the
    // list.
    EXPECT_EQ(cleaner.ScanFileItems(cleaner.ScanFileItemsCount() - 1), item);  // already listed
    raised.push_back(item);
  });
  cleaner.DoScan(0);
  ASSERT_EQ(raised.size(), 1u);
  const TZKRExtCleanerScanFileItem* item = raised[0];
  EXPECT_EQ(item->FileName(), QStringLiteral("f.log"));
  // A subfolder record holds its parent's path, which ends with a separator, followed by the
  // folder name without a trailing separator.
  EXPECT_EQ(item->Path(), P("sub"));  // a subfolder's record: parent with separator, then its name
  EXPECT_EQ(item->FullFileName(), P("sub/f.log"));
  EXPECT_EQ(item->FileSize(), 5u);
  EXPECT_EQ(item->FileAttribute(), quint32(platform::FILE_ATTRIBUTE_ARCHIVE));
  EXPECT_EQ(item->ModifiedTime(), FileTimeFromUtc(QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC)));
  EXPECT_NE(item->CreatedTime(), 0);
  EXPECT_EQ(cleaner.ScanTotalFilesCount(), 1);
  EXPECT_EQ(cleaner.ScanTotalFilesSize(), 5);
  // The root's record comes first, then the subfolder's, in walk order.
  EXPECT_EQ(PathRecords(), (QStringList{tree.Root(), P("sub")}));
  EXPECT_TRUE(cleaner.ScanOptions()->FileAttribute() & 0x110);  // the scan keeps folder and temporary bits
  // A record that belongs to no folder reports an empty path instead of failing.
  const TZKRExtCleanerScanFileItem orphan;
  EXPECT_EQ(orphan.Path(), QString());
}

TEST_F(ExtCleanerTest, EachFolderIsScannedOnceWhicheverEntryReachesItFirst) {
  for (const char* folder : {"Data", "Data/Logs", "Data/Logs/deep", "Case", "Case/Temp", "Case/temp"})
    MakeFolder(root + folder);
  Files({"Data/a.log", "Data/Logs/b.log", "Data/Logs/deep/c.log", "Case/Temp/t.log", "Case/temp/u.log"});
  // The link makes the same real folder reachable under a second name.
  MakeSymlink(root + "Data", root + "data_link");
  Exts({".log"});
  struct Case {
    const char* name;
    std::vector<std::pair<QString, bool>> dirs;
    QStringList records;
    QStringList files;
  };
  const QString data = P("Data"), logs = P("Data/Logs");
  // In "child first", Logs is scanned without subfolders, and the later recursive scan of Data
  // skips Logs as already done, so deep/c.log is never listed: the first entry to reach a folder
  // decides how it is scanned.
  const Case cases[] = {
      {"parent first", {{data, true}, {logs, true}},
       {data, P("Data/Logs"), P("Data/Logs/deep")},
       {P("Data/a.log"), P("Data/Logs/b.log"), P("Data/Logs/deep/c.log")}},
      {"child first, without its subfolders", {{logs, false}, {data, true}},
       {logs, data},
       {P("Data/Logs/b.log"), P("Data/a.log")}},
      {"same folder with and without separator", {{data, false}, {data + u'/', false}},
       {data},
       {P("Data/a.log")}},
      {"same folder through a symlink", {{data, false}, {P("data_link"), false}},
       {data},
       {P("Data/a.log")}},
      {"a symlinked root is scanned as its real folder", {{P("data_link"), false}},
       {P("Data/")},
       {P("Data/a.log")}},
      {"folders that differ only in letter case are two", {{P("Case/Temp"), true}, {P("Case/temp"), true}},
       {P("Case/Temp"), P("Case/temp")},
       {P("Case/Temp/t.log"), P("Case/temp/u.log")}},
      {"missing and relative folders add a record only", {{P("none"), true}, {QStringLiteral("Data"), true}},
       {P("none"), QStringLiteral("Data")},
       {}},
  };
  const QString previous = QDir::currentPath();
  // With the current folder at the tree root, a relative "Data" would find the real folder if it
  // were resolved.
  ASSERT_TRUE(QDir::setCurrent(tree.Root()));  // "Data" must not resolve against it
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Records are compared exactly per case, so each DoScan starts with empty folder and file
    // lists.
    cleaner.ScanOptions()->ClearDirs();
    // Added directly: the option would merge the two spellings of one folder.
    for (const auto& [dir, sub] : c.dirs) cleaner.ScanOptions()->AddDir(dir, sub);
    cleaner.DoScan(0);
    EXPECT_EQ(PathRecords(), c.records);
    QStringList files;
    for (int i = 0; i < cleaner.ScanFileItemsCount(); ++i) files << cleaner.ScanFileItems(i)->FullFileName();
    EXPECT_EQ(files, c.files);
  }
  QDir::setCurrent(previous);
}

TEST_F(ExtCleanerTest, AttributeMaskDecidesWhichEntriesAreListed) {
  MakeFolder(root + ".hidden_dir");
  MakeFolder(root + "dir");
  Files({"plain.tmp", ".hidden.tmp", ".hidden_dir/in.tmp", "dir/in.tmp"});
  MakeFile(root + "ro.tmp", "x", 0444);
  MakeFifo(root + "fifo.tmp");
  MakeSocket(root + "sock.tmp");
  Exts({".tmp"});
  cleaner.ScanOptions()->AddDir(tree.Root(), true);
  struct Case {
    quint32 mask;
    QStringList found;
  };
  // With 65532, a dot-named folder's contents are left out along with dot-named files; 0x80 also
  // drops the FIFO and socket, while 31 and 0x06 list every entry.
  const Case cases[] = {
      {31, {".hidden.tmp", ".hidden_dir/in.tmp", "dir/in.tmp", "fifo.tmp", "plain.tmp", "ro.tmp", "sock.tmp"}},
      {65532, {"dir/in.tmp", "fifo.tmp", "plain.tmp", "ro.tmp", "sock.tmp"}},
      {0x80, {"dir/in.tmp", "plain.tmp", "ro.tmp"}},  // neither hidden nor system
      {0x06, {".hidden.tmp", ".hidden_dir/in.tmp", "dir/in.tmp", "fifo.tmp", "plain.tmp", "ro.tmp", "sock.tmp"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mask);
    cleaner.ScanOptions()->SetFileAttribute(c.mask);
    cleaner.DoScan(0);
    QStringList found;
    for (int i = 0; i < cleaner.ScanFileItemsCount(); ++i)
      found << cleaner.ScanFileItems(i)->FullFileName().mid(tree.Root().size());
    found.sort();
    EXPECT_EQ(found, c.found);
  }
}

TEST_F(ExtCleanerTest, IgnoreInDaysSkipsFilesAccessedTooRecently) {
  const QDateTime now = QDateTime(QDate(2024, 6, 15), QTime(12, 0), Qt::UTC);
  // A fixed clock measures ages from a known now instead of wall time.
  cleaner.SetClock([now] { return FileTimeFromUtc(now); });
  Files({"today.log", "yesterday.log", "week.log"});
  SetAccessTime(root + "today.log", now.addSecs(-3600).toSecsSinceEpoch());
  SetAccessTime(root + "yesterday.log", now.addDays(-1).toSecsSinceEpoch());
  SetAccessTime(root + "week.log", now.addDays(-7).toSecsSinceEpoch());
  Exts({".log"});
  cleaner.ScanOptions()->AddDir(tree.Root(), false);
  struct Case {
    qint32 days;
    QSet<QString> found;
  };
  // Zero and negative values list everything; with 1, the file accessed exactly a day ago is kept
  // but the one an hour ago is skipped, so the boundary counts as old enough; 8 skips all three
  // files.
  const Case cases[] = {
      {0, {"today.log", "yesterday.log", "week.log"}},
      {-3, {"today.log", "yesterday.log", "week.log"}},
      {1, {"yesterday.log", "week.log"}},
      {7, {"week.log"}},
      {8, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.days);
    cleaner.ScanOptions()->SetIgnoreInDays(c.days);
    cleaner.DoScan(0);
    QSet<QString> found;
    for (int i = 0; i < cleaner.ScanFileItemsCount(); ++i) found.insert(cleaner.ScanFileItems(i)->FileName());
    EXPECT_EQ(found, c.found);
  }
}

TEST_F(ExtCleanerTest, SortingByEachKeyBothWays) {
  const struct {
    const char* name;
    mode_t mode;
    qint64 atime;
  } files[] = {{"b.log", 0644, 300}, {"A.tmp", 0444, 100}, {"c.bak", 0644, 200}};
  for (const auto& f : files) {
    MakeFile(root + f.name, "x", f.mode);
    SetAccessTime(root + f.name, f.atime);
  }
  Exts({".log", ".tmp", ".bak"});
  cleaner.ScanOptions()->AddDir(tree.Root(), false);
  cleaner.DoScan(0);
  const auto names = [&] {
    QStringList list;
    for (int i = 0; i < cleaner.ScanFileItemsCount(); ++i) list << cleaner.ScanFileItems(i)->FileName();
    return list;
  };
  cleaner.SortByFileName();
  EXPECT_EQ(names(), (QStringList{"A.tmp", "b.log", "c.bak"}));  // ASCII case ignored
  cleaner.SortByExt();
  // By ending: .bak, .log, .tmp.
  EXPECT_EQ(names(), (QStringList{"c.bak", "b.log", "A.tmp"}));
  cleaner.SortByModifiedTime();
  EXPECT_EQ(names(), (QStringList{"A.tmp", "c.bak", "b.log"}));
  cleaner.SetSortDirection(zsdDEC);  // not sorted: only the key changes
  EXPECT_EQ(names(), (QStringList{"A.tmp", "c.bak", "b.log"}));
  // Turning sorting on applies the current key and direction, reversing the modified-time order.
  cleaner.SetSorted(true);
  EXPECT_EQ(names(), (QStringList{"b.log", "c.bak", "A.tmp"}));
  cleaner.SetSortType(TZKRExtCleaner::stFileAttribute);  // read-only + archive (33) above archive (32)
  EXPECT_EQ(names().first(), QStringLiteral("A.tmp"));
  cleaner.SetSortDirection(zsdINC);
  EXPECT_EQ(names().last(), QStringLiteral("A.tmp"));
  cleaner.SortByFileName();
  cleaner.DoScan(0);  // a sorted cleaner keeps a new scan's list sorted
  EXPECT_EQ(names(), (QStringList{"A.tmp", "b.log", "c.bak"}));
  // Creation times cannot be set here, so only a non-decreasing order is checked.
  cleaner.SortByCreatedTime();
  EXPECT_EQ(cleaner.SortType(), TZKRExtCleaner::stCreatedTime);
  for (int i = 1; i < cleaner.ScanFileItemsCount(); ++i)
    EXPECT_LE(cleaner.ScanFileItems(i - 1)->CreatedTime(), cleaner.ScanFileItems(i)->CreatedTime());
}

TEST_F(ExtCleanerTest, DeletingAndClearingRecords) {
  Files({"a.log", "b.log"});
  Exts({".log"});
  cleaner.ScanOptions()->AddDir(tree.Root(), false);
  cleaner.DoScan(0);
  TZKRExtCleaner other;
  other.ScanOptions()->AddDir(tree.Root(), false);
  other.ScanOptions()->AddExt(QStringLiteral(".log"));
  other.DoScan(0);
  // A record from another cleaner is refused even though it names a file this cleaner also listed.
  EXPECT_FALSE(cleaner.DeleteScanItem(other.ScanFileItems(0)));
  EXPECT_FALSE(cleaner.DeleteScanItem(nullptr));
  EXPECT_EQ(cleaner.ScanFileItemsCount(), 2);
  EXPECT_TRUE(cleaner.DeleteScanItem(cleaner.ScanFileItems(1)));
  EXPECT_EQ(cleaner.ScanFileItemsCount(), 1);
  // Clearing removes file records only; the single folder record stays.
  cleaner.ClearScanItem();
  EXPECT_EQ(cleaner.ScanFileItemsCount(), 0);
  EXPECT_EQ(cleaner.ScanPathItemsCount(), 1);
  EXPECT_EQ(cleaner.ScanFileItems(0), nullptr);
  EXPECT_EQ(cleaner.ScanPathItems(1), nullptr);
}

// Thousands of records (more than one block of records and of names), in
// two folders, sorted and then thinned out: each still names, sizes and
// identifies its own file.
TEST_F(ExtCleanerTest, ManyRecordsKeepTheirOwnFileThroughSortAndDelete) {
  constexpr int kFiles = 5000;
  MakeFolder(root + "a");
  MakeFolder(root + "b");
  for (int i = 0; i < kFiles; ++i) {
    // Two names in three use the longer, upper-case ending, so both spellings must match ".log";
    // sizes cycle 0 to 6 bytes.
    const QByteArray name = QByteArray::number(i) + (i % 3 ? "_some_longer_name.LOG" : ".log");
    MakeFile(root + (i % 2 ? "a/" : "b/") + name, QByteArray(i % 7, 'x'));
  }
  Exts({".log"});
  cleaner.ScanOptions()->AddDir(tree.Root(), true);
  cleaner.DoScan(0);
  ASSERT_EQ(cleaner.ScanFileItemsCount(), kFiles);
  cleaner.SetSortDirection(zsdDEC);
  cleaner.SortByFileName();
  // Deleting from the end downward keeps the lower indexes valid: 4999, 4996, ..., 1 is 1667
  // records, which is (5000 + 2) / 3.
  for (int i = kFiles - 1; i >= 0; i -= 3) ASSERT_TRUE(cleaner.DeleteScanItem(cleaner.ScanFileItems(i)));
  QStringList names;
  QSet<QString> paths;
  QStringList wrong;
  for (int i = 0; i < cleaner.ScanFileItemsCount(); ++i) {
    const TZKRExtCleanerScanFileItem* item = cleaner.ScanFileItems(i);
    const QString path = item->FullFileName();
    const QByteArray native = Native(path);
    // Every surviving record must still match its file on disk by identity and size; Ext is the
    // stored ".log" entry even for ".LOG" names.
    if (item->Identity() != IdentityOf(native) || qint64(item->FileSize()) != QFileInfo(path).size() ||
        item->Ext() != QStringLiteral(".log") || !path.endsWith(item->FileName()))
      wrong << path;
    names << item->FileName();
    paths.insert(path);
  }
  EXPECT_EQ(wrong, QStringList());
  // 3333 distinct paths means no two remaining records point at the same file.
  EXPECT_EQ(paths.size(), kFiles - (kFiles + 2) / 3);
  QStringList sorted = names;
  std::sort(sorted.begin(), sorted.end(),
            [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) > 0; });
  EXPECT_EQ(names, sorted);
}

// A stop lets the folder being listed finish; no folder starts after it.
TEST_F(ExtCleanerTest, StopFinishesTheCurrentFolderAndStartsNoOther) {
  MakeFolder(root + "one");
  MakeFolder(root + "one/sub");
  MakeFolder(root + "two");
  Files({"one/a.log", "one/b.log", "one/c.log", "one/sub/d.log", "two/e.log"});
  Exts({".log"});
  cleaner.ScanOptions()->AddDir(P("one"), true);
  cleaner.ScanOptions()->AddDir(P("two"), true);
  int endEvents = 0;
  cleaner.SetOnEndScan([&](QObject*) { ++endEvents; });
  // The stop comes at the first find, yet the rest of one/ is still listed; one/sub and two/ never
  // start, so only one folder record exists.
  cleaner.SetOnScanning([&](TZKRExtCleanerScanFileItem*) { cleaner.StopScan(); });
  cleaner.DoScan(0);
  QSet<QString> found;
  for (int i = 0; i < cleaner.ScanFileItemsCount(); ++i) found.insert(cleaner.ScanFileItems(i)->FileName());
  EXPECT_EQ(found, (QSet<QString>{"a.log", "b.log", "c.log"}));
  EXPECT_EQ(PathRecords(), QStringList{P("one")});
  // A stopped scan still raises its end event once and ends in the finished state.
  EXPECT_EQ(endEvents, 1);
  EXPECT_EQ(cleaner.ScanStatus(), zstScanFinished);
}

// Messages are pumped on every 31st entry of a folder.
TEST_F(ExtCleanerTest, MessagesArePumpedOnceEvery31Entries) {
  for (int i = 0; i < 70; ++i) MakeFile(root + "f" + QByteArray::number(i) + ".log");
  Exts({".log"});
  cleaner.ScanOptions()->AddDir(tree.Root(), false);
  std::vector<int> seenAt;
  QObject context;
  // Each run queues the next one, so every pump leaves one trace.
  std::function<void()> probe = [&] {
    seenAt.push_back(cleaner.ScanFileItemsCount());
    QMetaObject::invokeMethod(&context, probe, Qt::QueuedConnection);
  };
  // The first probe is queued when the scan begins, so only pumps during the scan leave traces.
  cleaner.SetOnBeginScan([&](QObject*) { QMetaObject::invokeMethod(&context, probe, Qt::QueuedConnection); });
  cleaner.DoScan(0);
  // Entry 31 pumps before its record is made; the count restarts at 0.
  EXPECT_EQ(seenAt, (std::vector<int>{30, 61}));
  // The copy still queued runs once more and then queues this no-op, so processEvents ends the
  // chain while seenAt and context are alive.
  probe = [] {};
  QCoreApplication::processEvents();
}

}  // namespace
