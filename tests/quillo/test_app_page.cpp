// The application-files page in the real main window (offscreen): scan a
// private temporary folder, untick a file, clean, and check the disk, the
// list, the options and the progress dialog's final text.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QTimer>
#include <QTest>
#include <QTreeView>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <initializer_list>

#include "config/app_configs.h"
#include "engine/app_cleaner.h"
#include "platform/file_names.h"
#include "platform/trash.h"
#include "localisation/string_table.h"
#include "options/app_options.h"
#include "quillo/globals/global_objects.h"
#include "quillo/app_page/app_tab.h"
#include "quillo/main_window/main_window.h"
#include "quillo/dialogs/progress_dialog.h"
#include "quillo/page_run/page_work.h"
#include "quillo/quillo_fixture.h"
#include "widgets/access/access_text.h"
#include "widgets/controls/image_button.h"
#include "widgets/controls/label.h"
#include "widgets/windows/message_box.h"
#include "widgets/controls/url_label.h"

namespace {

struct AppPageTest : ::testing::Test {
  QuilloFixture fixture;
  TfrmZKR* window = nullptr;

  void SetUp() override {
    AppOptions->SetAppScanTypes(1);  // temporary files only
    window = new TfrmZKR;
    ShowAnsweringNo(window);
  }
  void TearDown() override { delete window; }

  void Scan() {
    QTest::mouseClick(window->btnAppScan, Qt::LeftButton);
  }
  QStringList Rows(int ACategory) {
    QStringList rows;
    TAppScanModel& model = AppTab->Model();
    for (int r = 0; r < model.rowCount(model.CategoryIndex(ACategory)); ++r)
      rows << model.data(model.FileIndex(ACategory, r), Qt::DisplayRole).toString();
    rows.sort();
    return rows;
  }
  int RowOf(const QString& APath) {
    TAppScanModel& model = AppTab->Model();
    for (int r = 0; r < model.FileCount(0); ++r)
      if (model.FilePath(0, r) == APath) return r;
    return -1;
  }
};

TEST_F(AppPageTest, BeforeAScanOnlyTheCategoriesShowAndCleanIsOff) {
  EXPECT_EQ(AppTab->Model().CategoryCount(), 8);
  EXPECT_EQ(AppTab->Model().CategoryState(0), Qt::Checked);
  EXPECT_EQ(AppTab->Model().CategoryState(1), Qt::Unchecked);
  EXPECT_FALSE(window->btnAppClean->isEnabled());
  EXPECT_EQ(window->lblStatus->Caption(), STR_ZKRForm_Label_Status0);
}

TEST_F(AppPageTest, AScanListsTheFilesCheckedAndEnablesClean) {
  const QString a = fixture.TempFile("a.tmp", 1024);
  const QString b = fixture.TempFile("sub/b.tmp", 512);
  Scan();
  EXPECT_EQ(Rows(0), (QStringList{a, b}));
  EXPECT_EQ(AppTab->VTLevel1CheckedCount(), 2);
  EXPECT_TRUE(window->btnAppClean->isEnabled());
  const QString category = AppTab->Model().data(AppTab->Model().CategoryIndex(0), Qt::DisplayRole).toString();
  EXPECT_TRUE(category.contains(QStringLiteral("[2 files, 1.50 KB]"))) << category.toStdString();
}

// Every page of the main window gives each captioned control a letter of
// its own; Scan gets its first letter before the links ("Select All") can
// take it, and that letter with Alt scans as a click does.
TEST_F(AppPageTest, TheScanLetterScansAsAClickDoes) {
  for (const TfrmZKR::TPage page : {TfrmZKR::TPage::tabExt, TfrmZKR::TPage::tabApp}) {
    window->ChangePage(page);
    ASSERT_GE(ShownCaptions(window).size(), 6);
    EXPECT_EQ(AccessKeyFaults(window), QStringList());
  }
  const QString a = fixture.TempFile("a.tmp", 1024);
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  ASSERT_TRUE(window->btnAppScan->Caption().startsWith(u'&')) << window->btnAppScan->Caption().toStdString();
  const QString shortcut = CaptionShortcut(window->btnAppScan->Caption());
  TWindowAnswerer no(IDNO);
  QTest::keyClick(window, QKeySequence(shortcut, QKeySequence::NativeText)[0].key(), Qt::AltModifier);
  ASSERT_TRUE(QTest::qWaitFor([&] { return window->btnAppClean->isEnabled(); }, 5000));
  EXPECT_EQ(Rows(0), QStringList{a});
}

// Only ticked files go; a file another process holds open and one that is
// gone by the time of the clean keep their rows, count as left, and the
// final text says how many and why.
TEST_F(AppPageTest, CleanDeletesTheTickedFilesAndReportsTheLeftOnes) {
  const QString ticked = fixture.TempFile("ticked.tmp");
  const QString unticked = fixture.TempFile("unticked.tmp");
  const QString held = fixture.TempFile("held.tmp");
  const QString gone = fixture.TempFile("gone.tmp");
  fixture.HoldOpen(held);
  Scan();
  ASSERT_EQ(AppTab->Model().FileCount(0), 4);
  AppTab->Model().setData(AppTab->Model().FileIndex(0, RowOf(unticked)), int(Qt::Unchecked), Qt::CheckStateRole);
  EXPECT_EQ(AppTab->VTLevel1CheckedCount(), 3);
  ASSERT_TRUE(QFile::remove(gone));

  TWindowAnswerer yes(IDYES);
  QTest::mouseClick(window->btnAppClean, Qt::LeftButton);

  EXPECT_EQ(yes.Questions, QStringList{STR_ZKRForm_0});
  EXPECT_FALSE(QFile::exists(ticked));
  EXPECT_TRUE(QFile::exists(unticked));
  EXPECT_TRUE(QFile::exists(held));
  EXPECT_EQ(Rows(0), (QStringList{gone, held, unticked}));
  EXPECT_TRUE(yes.FinishedStatus.contains(QStringLiteral("1 files are cleaned. [100 bytes]")))
      << yes.FinishedStatus.toStdString();
  EXPECT_TRUE(yes.FinishedStatus.contains(QStringLiteral("2 files were left: 1 vanished, 1 in use")))
      << yes.FinishedStatus.toStdString();
  EXPECT_NE(AppOptions->LastCleanTime(), 0);
  EXPECT_NE(window->lblStatus->Caption(), STR_ZKRForm_Label_Status0);
  const QString category = AppTab->Model().data(AppTab->Model().CategoryIndex(0), Qt::DisplayRole).toString();
  EXPECT_TRUE(category.contains(QStringLiteral("[3 files, 300 bytes]"))) << category.toStdString();
}

// A clean of more files than the delete hands over at once: each outcome
// lands on its own row across the runs (every tenth file unticked, one held
// open in the second run, one gone in the third).
TEST_F(AppPageTest, ACleanOfManyRunsGivesEachRowItsOwnOutcome) {
  QStringList all;
  for (int i = 0; i < 150; ++i) all << fixture.TempFile(QStringLiteral("f%1.tmp").arg(i, 3, 10, QLatin1Char('0')));
  const QString held = all[101], gone = all[131];
  fixture.HoldOpen(held);
  Scan();
  ASSERT_EQ(AppTab->Model().FileCount(0), 150);
  QStringList unticked;
  for (int i = 0; i < 150; i += 10) {
    unticked << all[i];
    AppTab->Model().setData(AppTab->Model().FileIndex(0, RowOf(all[i])), int(Qt::Unchecked), Qt::CheckStateRole);
  }
  ASSERT_TRUE(QFile::remove(gone));

  TWindowAnswerer yes(IDYES);
  QTest::mouseClick(window->btnAppClean, Qt::LeftButton);

  QStringList rows = unticked + QStringList{held, gone};
  rows.sort();
  EXPECT_EQ(Rows(0), rows);
  for (const QString& path : all)
    EXPECT_EQ(QFile::exists(path), path == held || unticked.contains(path)) << path.toStdString();
  EXPECT_TRUE(yes.FinishedStatus.contains(QStringLiteral("133 files are cleaned."))) << yes.FinishedStatus.toStdString();
  EXPECT_TRUE(yes.FinishedStatus.contains(QStringLiteral("2 files were left: 1 vanished, 1 in use")))
      << yes.FinishedStatus.toStdString();
  const QString category = AppTab->Model().data(AppTab->Model().CategoryIndex(0), Qt::DisplayRole).toString();
  EXPECT_TRUE(category.contains(QStringLiteral("[17 files,"))) << category.toStdString();
}

// A file named by bytes of the file system (not text the toolkit could write).
QString WriteNative(const QString& AFolder, const QByteArray& AName) {
  const QByteArray path = platform::TextToNative(AFolder) + '/' + AName;
  const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  EXPECT_GE(fd, 0) << path.toStdString();
  EXPECT_EQ(::write(fd, "x", 1), 1);
  ::close(fd);
  return platform::NativeToText(path);
}

bool ExistsNative(const QString& APath) {
  struct stat st;
  return ::lstat(platform::TextToNative(APath).constData(), &st) == 0;
}

// A name that is not UTF-8 and the UTF-8 name it reads like are two files:
// the list shows each as its own row and the clean deletes exactly the
// ticked one.
TEST_F(AppPageTest, NamesThatAreNotUtf8CleanExactlyTheirFile) {
  const QString folder = QFileInfo(fixture.TempFile("keep.tmp")).absolutePath();
  const QString latin1 = WriteNative(folder, "caf\xE9.tmp");
  const QString utf8 = WriteNative(folder, "caf\xC3\xA9.tmp");
  const QString wide = WriteNative(folder, "\xE4\xB8\xAD\xFF.tmp");
  Scan();
  const auto sorted = [](QStringList AList) {
    AList.sort();
    return AList;
  };
  ASSERT_EQ(Rows(0), sorted({latin1, utf8, folder + "/keep.tmp", wide}));
  TAppScanModel& model = AppTab->Model();
  model.setData(model.FileIndex(0, RowOf(utf8)), int(Qt::Unchecked), Qt::CheckStateRole);
  model.setData(model.FileIndex(0, RowOf(folder + "/keep.tmp")), int(Qt::Unchecked), Qt::CheckStateRole);
  {
    TWindowAnswerer yes(IDYES);
    QTest::mouseClick(window->btnAppClean, Qt::LeftButton);
  }
  EXPECT_FALSE(ExistsNative(latin1));
  EXPECT_FALSE(ExistsNative(wide));
  EXPECT_TRUE(ExistsNative(utf8));
  EXPECT_EQ(Rows(0), sorted({utf8, folder + "/keep.tmp"}));
}

// Fresh entries of the shared temporary folder are not offered by default.
TEST_F(AppPageTest, FreshTemporaryFilesAreKeptUnlessTheAgeTestIsOff) {
  fixture.TempFile("fresh.tmp");
  AppConfigs->SetTempMinAgeHours(24);
  Scan();
  EXPECT_EQ(AppTab->Model().FileCount(0), 0);
  EXPECT_FALSE(window->btnAppClean->isEnabled());
  AppConfigs->SetTempMinAgeHours(0);
  Scan();
  EXPECT_EQ(AppTab->Model().FileCount(0), 1);
}

// The links set the marks without the notifications: Clean keeps its state,
// and a clean then deletes nothing and keeps the last clean time.
TEST_F(AppPageTest, SelectNoneThenCleanDeletesNothing) {
  const QString file = fixture.TempFile("a.tmp");
  Scan();
  QTest::mouseClick(window->lblAppSelectNone, Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_EQ(AppTab->Model().CategoryState(0), Qt::Unchecked);
  EXPECT_TRUE(window->btnAppClean->isEnabled());
  TWindowAnswerer yes(IDYES);
  QTest::mouseClick(window->btnAppClean, Qt::LeftButton);
  EXPECT_TRUE(QFile::exists(file));
  EXPECT_EQ(AppOptions->LastCleanTime(), 0);
  EXPECT_EQ(window->lblStatus->Caption(), STR_ZKRForm_Label_Status0);
}

// The selection reaches the options when the next scan rebuilds the list;
// only fully checked categories count.
TEST_F(AppPageTest, AScanStoresTheFullyCheckedCategories) {
  TAppScanModel& model = AppTab->Model();
  model.setData(model.CategoryIndex(1), int(Qt::Checked), Qt::CheckStateRole);
  model.setData(model.CategoryIndex(0), int(Qt::Unchecked), Qt::CheckStateRole);
  Scan();
  EXPECT_EQ(AppOptions->AppScanTypes(), 2u);
}

// A clean that removes every file of a category keeps its tick: the next
// scan takes the category again, and the options keep it.
TEST_F(AppPageTest, ACategoryCleanedOutKeepsItsTick) {
  fixture.TempFile("a.tmp");
  Scan();
  {
    TWindowAnswerer yes(IDYES);
    QTest::mouseClick(window->btnAppClean, Qt::LeftButton);
  }
  EXPECT_EQ(AppTab->Model().FileCount(0), 0);
  EXPECT_EQ(AppTab->Model().CategoryState(0), Qt::Checked);
  EXPECT_EQ(AppTab->VTLevel1CheckedCount(), 0);
  EXPECT_FALSE(window->btnAppClean->isEnabled());
  const QString later = fixture.TempFile("later.tmp");
  Scan();
  EXPECT_EQ(AppOptions->AppScanTypes(), 1u);
  EXPECT_EQ(Rows(0), QStringList{later});
  EXPECT_TRUE(window->btnAppClean->isEnabled());
}

// The recycle bin in the fixture's data folder, and only there.
struct RecycleBinTest : AppPageTest {
  QString trash;

  void SetUp() override {
    AppPageTest::SetUp();
    trash = fixture.tree.Path("data/Trash/");
    QDir().mkpath(trash + "files");
    QDir().mkpath(trash + "info");
    TZKRAppFolders folders = AppTab->Quillo()->Folders();
    const QString home = trash;
    folders.TrashScope = [home] { return platform::TrashScope{home, {}, quint32(::geteuid())}; };
    AppTab->Quillo()->SetFolders(folders);
  }
  void Trash(const QString& AName, int ASize = 10) {
    fixture.tree.Write("data/Trash/files/" + AName, QByteArray(ASize, 'x'));
    fixture.tree.Write("data/Trash/info/" + AName + ".trashinfo",
                       "[Trash Info]\nPath=/home/u/" + AName.toUtf8() + "\nDeletionDate=2024-05-01T10:20:30\n");
  }
  bool InTrash(const QString& AName) {
    return QFile::exists(trash + "files/" + AName) && QFile::exists(trash + "info/" + AName + ".trashinfo");
  }
  bool Gone(const QString& AName) {
    return !QFile::exists(trash + "files/" + AName) && !QFile::exists(trash + "info/" + AName + ".trashinfo");
  }
  QString CategoryText(int ACategory) {
    return AppTab->Model().data(AppTab->Model().CategoryIndex(ACategory), Qt::DisplayRole).toString();
  }
  // Ticks exactly these category rows, as clicks would.
  void Tick(std::initializer_list<int> ACategories) {
    TAppScanModel& model = AppTab->Model();
    for (int c = 0; c < model.CategoryCount(); ++c) {
      const bool tick = std::find(ACategories.begin(), ACategories.end(), c) != ACategories.end();
      model.setData(model.CategoryIndex(c), int(tick ? Qt::Checked : Qt::Unchecked), Qt::CheckStateRole);
    }
  }
  QString Clean() {
    TWindowAnswerer yes(IDYES);
    QTest::mouseClick(window->btnAppClean, Qt::LeftButton);
    return yes.FinishedStatus;
  }
};

// With only the recycle bin ticked, its listed items make Clean possible; the
// clean removes those items (not one trashed since), counts them and shows
// what is left in the row.
TEST_F(RecycleBinTest, OnlyTheListedItemsGoAndCount) {
  Tick({2});
  Trash("one", 10);
  Trash("two", 30);
  Scan();
  EXPECT_EQ(AppTab->Model().FileCount(2), 2);
  ASSERT_TRUE(window->btnAppClean->isEnabled());
  Trash("late");

  const QString status = Clean();
  EXPECT_TRUE(Gone("one"));
  EXPECT_TRUE(Gone("two"));
  EXPECT_TRUE(InTrash("late"));
  EXPECT_TRUE(status.contains(QStringLiteral("2 files are cleaned. [40 bytes]"))) << status.toStdString();
  EXPECT_TRUE(CategoryText(2).contains(QStringLiteral("[0 files, 0 bytes]"))) << CategoryText(2).toStdString();
  EXPECT_EQ(AppTab->Model().FileCount(2), 0);
  EXPECT_NE(AppOptions->LastCleanTime(), 0);
  EXPECT_FALSE(window->btnAppClean->isEnabled());
}

// A scan that listed nothing in the bin removes nothing from it, and an item
// that changed since the scan keeps its row.
TEST_F(RecycleBinTest, WhatTheScanDidNotSeeStays) {
  Tick({0, 2});
  fixture.TempFile("a.tmp");
  Scan();
  Trash("late");
  QString status = Clean();
  EXPECT_TRUE(InTrash("late"));
  EXPECT_TRUE(status.contains(QStringLiteral("1 files are cleaned. [100 bytes]"))) << status.toStdString();

  Trash("changes", 10);
  Scan();
  ASSERT_EQ(AppTab->Model().FileCount(2), 2);
  QTest::qWait(20);
  Trash("changes", 12);
  status = Clean();
  EXPECT_TRUE(Gone("late"));
  EXPECT_TRUE(InTrash("changes"));
  EXPECT_TRUE(status.contains(QStringLiteral("1 files are cleaned. [10 bytes]"))) << status.toStdString();
  EXPECT_EQ(AppTab->Model().FileCount(2), 1);
  EXPECT_TRUE(CategoryText(2).contains(QStringLiteral("[1 files, 10 bytes]"))) << CategoryText(2).toStdString();
}

TEST_F(AppPageTest, RecommendedChecksTheFirstThreeCategories) {
  QTest::mouseClick(window->lblAppRecommended, Qt::LeftButton, {}, QPoint(2, 2));
  std::vector<Qt::CheckState> states;
  for (int c = 0; c < AppTab->Model().CategoryCount(); ++c) states.push_back(AppTab->Model().CategoryState(c));
  EXPECT_EQ(states, (std::vector<Qt::CheckState>{Qt::Checked, Qt::Checked, Qt::Checked, Qt::Unchecked,
                                                 Qt::Unchecked, Qt::Unchecked, Qt::Unchecked, Qt::Unchecked}));
}

// A clean runs inside its dialog's modal display on the GUI thread. Hidden
// by its own button it goes on to its end, and until then the main window
// neither takes input nor closes: a scan, a second clean or a link would pull
// the list from under the running loop.
TEST_F(AppPageTest, AHiddenCleanRunsToItsEndWhileTheWindowRefusesEverything) {
  constexpr int kFiles = 3000;
  for (int i = 0; i < kFiles; ++i) fixture.TempFile(QStringLiteral("f%1.tmp").arg(i), 1);
  Scan();
  ASSERT_EQ(AppTab->Model().FileCount(0), kFiles);

  // Once the clean is under way: its dialog's button, then what the main
  // window offers.
  bool tried = false, hiddenWhileRunning = false, closed = true;
  QTimer during;
  during.setInterval(1);
  QObject::connect(&during, &QTimer::timeout, [&] {
    TfrmZKRProgress* progress = AppTab->ProgressForm();
    if (tried || !progress || progress->Command() != TfrmZKRProgress::kClean || progress->Percentage() < 1) return;
    tried = true;
    QTest::mouseClick(progress->CancelButton(), Qt::LeftButton);
    hiddenWhileRunning = !progress->isVisible() && TPageWork::IsRunning();
    QTest::mouseClick(window->lblAppSelectNone, Qt::LeftButton);
    QTest::mouseClick(window->btnAppClean, Qt::LeftButton);
    QTest::mouseClick(window->btnAppScan, Qt::LeftButton);
    closed = window->close();
  });
  during.start();
  TWindowAnswerer yes(IDYES);
  QTest::mouseClick(window->btnAppClean, Qt::LeftButton);
  during.stop();

  ASSERT_TRUE(tried) << "the clean ended before the checks";
  EXPECT_TRUE(hiddenWhileRunning);
  EXPECT_EQ(yes.Questions, QStringList{STR_ZKRForm_0}) << "a second clean was asked for";
  EXPECT_FALSE(closed);
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(TPageWork::IsRunning());
  EXPECT_EQ(QDir(fixture.tree.Path("tmp")).entryList(QDir::Files).size(), 0);
  EXPECT_EQ(window->AppCleaner()->CleanTotalFilesCount(), kFiles);
  EXPECT_NE(AppOptions->LastCleanTime(), 0);
  // Afterwards the window takes input again (the emptied category is
  // ticked again first).
  fixture.TempFile(QStringLiteral("later.tmp"), 1);
  QTest::mouseClick(window->lblAppSelectAll, Qt::LeftButton);
  QTest::mouseClick(window->btnAppScan, Qt::LeftButton);
  EXPECT_EQ(AppTab->Model().FileCount(0), 1);
}

}  // namespace
