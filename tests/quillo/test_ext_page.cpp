// The extension-files page in the real main window (offscreen): the options
// list with its in-place editing and the settings dialog, a scan of a real
// tree, and a clean with files the safe delete refuses.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>

#include "engine/ext_scan_items.h"
#include "localisation/string_table.h"
#include "options/app_options.h"
#include "quillo/globals/global_objects.h"
#include "quillo/ext_page/ext_tab.h"
#include "quillo/main_window/main_window.h"
#include "quillo/ext_page/opt_vt_editor.h"
#include "quillo/quillo_fixture.h"
#include "quillo/settings/settings_dialog.h"
#include "widgets/controls/image_button.h"
#include "widgets/controls/label.h"
#include "widgets/windows/message_box.h"
#include "widgets/controls/url_label.h"

namespace {

enum TRow { rowDirs, rowExts, rowAttrs, rowDays };

struct ExtPageTest : ::testing::Test {
  QuilloFixture fixture;
  TfrmZKR* window = nullptr;
  QString scan;

  void SetUp() override {
    scan = fixture.tree.Path("scan");
    QDir().mkpath(scan);
    AppOptions->ClearDirs();
    AppOptions->AddDir(scan, true, true);
    AppOptions->AddDir(fixture.tree.Path("other"), false, false);
    AppOptions->ClearExts();
    AppOptions->AddExt(QStringLiteral(".log"), true, true);
    AppOptions->AddExt(QStringLiteral(".tmp"), false, false);
    AppOptions->SetFileAttribute(31);
    window = new TfrmZKR;
    ShowAnsweringNo(window);
    window->ChangePage(TfrmZKR::TPage::tabExt);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  }
  void TearDown() override { delete window; }

  QString File(const QString& AName, int ASize = 100, int ADaysOld = 5) {
    const QString path = fixture.tree.Write(QStringLiteral("scan/") + AName, QByteArray(ASize, 'x'));
    QFile file(path);
    file.open(QIODevice::ReadWrite);
    const QDateTime time = QDateTime::currentDateTime().addDays(-ADaysOld);
    file.setFileTime(time, QFileDevice::FileAccessTime);
    file.setFileTime(time, QFileDevice::FileModificationTime);
    return path;
  }
  QString Details(int ARow) { return ExtTab->OptModel().Details(ARow); }
  void ClickRule(int ARow) {
    QTableView* list = window->lstExtOptions;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(ExtTab->OptModel().index(ARow, 1)).center());
  }
  // Types a rule in place and leaves it with Enter.
  void TypeRule(int ARow, const QString& AText) {
    ClickRule(ARow);
    QLineEdit* edit = ExtTab->OptVTEditor()->Edit();
    ASSERT_TRUE(edit && edit->isVisible());
    ASSERT_FALSE(edit->isReadOnly());
    QTest::keyClicks(edit, AText);
    QTest::keyClick(edit, Qt::Key_Return);
  }
  void Scan() { QTest::mouseClick(window->btnExtScan, Qt::LeftButton); }
  QStringList Rows() {
    QStringList rows;
    const TExtScanModel& model = ExtTab->ScanModel();
    for (int r = 0; r < model.rowCount(); ++r) rows << model.data(model.index(r), Qt::DisplayRole).toString();
    rows.sort();
    return rows;
  }
  int RowOf(const QString& APath) {
    for (int r = 0; r < ExtTab->ScanModel().FileCount(); ++r)
      if (ExtTab->ScanModel().File(r)->FullFileName() == APath) return r;
    return -1;
  }
  void Untick(const QString& APath) {
    ExtTab->ScanModel().setData(ExtTab->ScanModel().index(RowOf(APath)), int(Qt::Unchecked), Qt::CheckStateRole);
  }
  bool CleanControlsEnabled() {
    const bool clean = window->btnExtClean->isEnabled();
    EXPECT_EQ(window->lblExtSelectAll->isEnabled(), clean);
    EXPECT_EQ(window->lblExtSelectNone->isEnabled(), clean);
    return clean;
  }
  // Runs AStep on the settings dialog once it is up (it is modal).
  void WhenSettingsShown(std::function<void(TfrmZKRSettings*)> AStep) {
    auto* timer = new QTimer(window);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, AStep] {
      if (!SettingsWindow || !SettingsWindow->isVisible()) return;
      timer->stop();
      timer->deleteLater();
      AStep(SettingsWindow);
    });
    timer->start();
  }
};

TEST_F(ExtPageTest, TheOptionsListShowsTheCheckedRules) {
  ASSERT_EQ(ExtTab->OptModel().rowCount(), 4);
  EXPECT_EQ(ExtTab->OptModel().data(ExtTab->OptModel().index(rowDirs, 0), Qt::DisplayRole).toString(),
            STR_ZKRForm_ExtTab_OptVT_DirTitle);
  EXPECT_EQ(Details(rowDirs), scan + QStringLiteral("|True;"));
  EXPECT_EQ(Details(rowExts), QStringLiteral(".log;"));
  EXPECT_EQ(Details(rowAttrs), QStringLiteral("HIDDEN;READONLY;SYSTEM;"));
  EXPECT_EQ(Details(rowDays), QStringLiteral("0"));
  EXPECT_TRUE(window->btnExtScan->isEnabled());
  EXPECT_FALSE(CleanControlsEnabled());
}

// The rules' titles follow a language change; their texts stay.
TEST_F(ExtPageTest, TheTitlesFollowALanguageChange) {
  const QString title = STR_ZKRForm_ExtTab_OptVT_IgnoreDays;
  STR_ZKRForm_ExtTab_OptVT_IgnoreDays = QStringLiteral("Tage:");
  window->RefreshMultiLangs();
  EXPECT_EQ(ExtTab->OptModel().data(ExtTab->OptModel().index(rowDays, 0), Qt::DisplayRole).toString(),
            QStringLiteral("Tage:"));
  EXPECT_EQ(Details(rowDays), QStringLiteral("0"));
  STR_ZKRForm_ExtTab_OptVT_IgnoreDays = title;
}

// The days rule is typed in place and reaches the options at once.
TEST_F(ExtPageTest, TheDaysRuleIsEditedInPlace) {
  const std::pair<const char*, qint32> cases[] = {{"7", 7}, {"abc", 0}, {"-3", 0}, {" 2 ", 2}};
  for (const auto& [typed, days] : cases) {
    SCOPED_TRACE(typed);
    TypeRule(rowDays, QString::fromLatin1(typed));
    EXPECT_EQ(AppOptions->IgnoreInDays(), days);
    EXPECT_EQ(ExtTab->OptIgnoreDays(), days);
    EXPECT_EQ(Details(rowDays), QString::number(days));
    EXPECT_FALSE(ExtTab->OptVTEditor()->IsEditing());
  }
}

TEST_F(ExtPageTest, ReadOnlyRulesOfferTheSettingsButton) {
  ClickRule(rowExts);
  TOptVTEditor* editor = ExtTab->OptVTEditor();
  EXPECT_TRUE(editor->Edit()->isReadOnly());
  EXPECT_TRUE(editor->Button()->isVisible());
  EXPECT_EQ(editor->Edit()->text(), QStringLiteral(".log;"));
  EXPECT_EQ(editor->GetBounds().right(),
            window->lstExtOptions->visualRect(ExtTab->OptModel().index(rowExts, 1)).right());
  ClickRule(rowDays);
  EXPECT_FALSE(editor->Button()->isVisible());
}

// A scan finds exactly the files of the checked folders and extensions that
// are old enough; the list offers them all checked.
TEST_F(ExtPageTest, AScanListsTheMatchingFilesChecked) {
  const QString a = File("a.log");
  const QString b = File("sub/deep/b.LOG");
  File("c.txt");
  File("d.tmp");  // its extension is not checked
  File("fresh.log", 100, 0);
  fixture.tree.Write("other/e.log", "x");  // its folder is not checked
  TypeRule(rowDays, QStringLiteral("2"));
  Scan();
  EXPECT_EQ(Rows(), (QStringList{a, b}));
  EXPECT_EQ(ExtTab->ScanModel().CheckedCount(), 2);
  EXPECT_TRUE(CleanControlsEnabled());
  Untick(a);
  EXPECT_TRUE(CleanControlsEnabled());
  Untick(b);
  EXPECT_FALSE(CleanControlsEnabled());
  ExtTab->ScanModel().setData(ExtTab->ScanModel().index(0), int(Qt::Checked), Qt::CheckStateRole);
  EXPECT_TRUE(CleanControlsEnabled());
}

// Only ticked files go; a file another process holds open and one that is
// gone by the time of the clean keep their rows, count as left, and the
// final text says how many and why.
TEST_F(ExtPageTest, CleanDeletesTheTickedFilesAndReportsTheLeftOnes) {
  const QString ticked = File("ticked.log", 300);
  const QString unticked = File("unticked.log");
  const QString held = File("held.log");
  const QString gone = File("gone.log");
  fixture.HoldOpen(held);
  Scan();
  ASSERT_EQ(ExtTab->ScanModel().FileCount(), 4);
  Untick(unticked);
  ASSERT_TRUE(QFile::remove(gone));
  TWindowAnswerer answer(IDYES);
  QTest::mouseClick(window->btnExtClean, Qt::LeftButton);
  EXPECT_EQ(answer.Questions, QStringList{STR_ZKRForm_0});
  EXPECT_FALSE(QFile::exists(ticked));
  EXPECT_TRUE(QFile::exists(unticked));
  EXPECT_TRUE(QFile::exists(held));
  EXPECT_EQ(Rows(), (QStringList{gone, held, unticked}));
  EXPECT_TRUE(ExtTab->ScanModel().Checked(RowOf(held)));
  EXPECT_TRUE(answer.FinishedStatus.contains(QStringLiteral("1 files are cleaned. [300 bytes]")))
      << answer.FinishedStatus.toStdString();
  EXPECT_TRUE(answer.FinishedStatus.contains(QStringLiteral("2 files were left: 1 vanished, 1 in use")))
      << answer.FinishedStatus.toStdString();
  EXPECT_NE(AppOptions->LastCleanTime(), 0);
  EXPECT_NE(window->lblStatus->Caption(), STR_ZKRForm_Label_Status0);
  EXPECT_TRUE(CleanControlsEnabled());
}

// A clean of more files than the delete hands over at once: each outcome
// lands on its own row across the runs (every tenth file unticked, one held
// open in the second run, one gone in the third).
TEST_F(ExtPageTest, ACleanOfManyRunsGivesEachRowItsOwnOutcome) {
  QStringList all;
  for (int i = 0; i < 150; ++i) all << File(QStringLiteral("f%1.log").arg(i, 3, 10, QLatin1Char('0')));
  const QString held = all[101], gone = all[131];
  fixture.HoldOpen(held);
  Scan();
  ASSERT_EQ(ExtTab->ScanModel().FileCount(), 150);
  QStringList unticked;
  for (int i = 0; i < 150; i += 10) {
    unticked << all[i];
    Untick(all[i]);
  }
  ASSERT_TRUE(QFile::remove(gone));
  TWindowAnswerer answer(IDYES);
  QTest::mouseClick(window->btnExtClean, Qt::LeftButton);
  QStringList rows = unticked + QStringList{held, gone};
  rows.sort();
  EXPECT_EQ(Rows(), rows);
  for (const QString& path : all)
    EXPECT_EQ(QFile::exists(path), path == held || unticked.contains(path)) << path.toStdString();
  EXPECT_TRUE(ExtTab->ScanModel().Checked(RowOf(held)));
  EXPECT_FALSE(ExtTab->ScanModel().Checked(RowOf(unticked.first())));
  EXPECT_TRUE(answer.FinishedStatus.contains(QStringLiteral("133 files are cleaned."))) << answer.FinishedStatus.toStdString();
  EXPECT_TRUE(answer.FinishedStatus.contains(QStringLiteral("2 files were left: 1 vanished, 1 in use")))
      << answer.FinishedStatus.toStdString();
}

TEST_F(ExtPageTest, ACleanWhereEveryFileFailsKeepsEverything) {
  const QString held = File("held.log");
  fixture.HoldOpen(held);
  Scan();
  TWindowAnswerer answer(IDYES);
  QTest::mouseClick(window->btnExtClean, Qt::LeftButton);
  EXPECT_TRUE(QFile::exists(held));
  EXPECT_EQ(Rows(), QStringList{held});
  EXPECT_TRUE(answer.FinishedStatus.contains(QStringLiteral("0 files are cleaned"))) << answer.FinishedStatus.toStdString();
  EXPECT_EQ(AppOptions->LastCleanTime(), 0);
}

// The links set the marks without the notifications: Clean keeps its state,
// and a clean then deletes nothing.
TEST_F(ExtPageTest, SelectNoneThenCleanDeletesNothing) {
  const QString file = File("a.log");
  Scan();
  QTest::mouseClick(window->lblExtSelectNone, Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_EQ(ExtTab->ScanModel().CheckedCount(), 0);
  EXPECT_TRUE(window->btnExtClean->isEnabled());
  TWindowAnswerer answer(IDYES);
  QTest::mouseClick(window->btnExtClean, Qt::LeftButton);
  EXPECT_TRUE(QFile::exists(file));
  EXPECT_EQ(AppOptions->LastCleanTime(), 0);
  // The clean looked at the marks again: nothing checked, nothing to clean.
  EXPECT_FALSE(CleanControlsEnabled());
}

// The attribute rule's commit: unknown words vanish, the options get the
// mask at once, the scan's mask also walks folders. (On screen the rule is
// read-only; the edit box is opened here to give it a text.)
TEST_F(ExtPageTest, TheAttributeRuleIsNormalised) {
  ClickRule(rowAttrs);
  QLineEdit* edit = ExtTab->OptVTEditor()->Edit();
  edit->setReadOnly(false);
  edit->setText(QStringLiteral("system; hidden; bogus"));
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(AppOptions->FileAttribute(), 0x06u);
  EXPECT_EQ(ExtTab->OptFileAttr(), 0x16u);
  EXPECT_EQ(Details(rowAttrs), QStringLiteral("HIDDEN;SYSTEM;"));
}

// A folder unchecked in the dialog leaves the rule (and the scan) but stays
// in the options, listed unchecked the next time; the folders rule with no
// folder left turns Scan off.
TEST_F(ExtPageTest, TheSettingsDialogChangesTheRules) {
  ClickRule(rowDirs);
  WhenSettingsShown([](TfrmZKRSettings* ADialog) {
    EXPECT_EQ(ADialog->ActivePage(), TfrmZKRSettings::TPage::tabDir);
    ADialog->lstDir->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    QTest::mouseClick(ADialog->btnApply, Qt::LeftButton);
  });
  QTest::mouseClick(ExtTab->OptVTEditor()->Button(), Qt::LeftButton);
  EXPECT_EQ(SettingsWindow, nullptr);
  EXPECT_EQ(Details(rowDirs), QString());
  EXPECT_EQ(ExtTab->OptVTEditor()->Edit()->text(), QString());
  EXPECT_FALSE(window->btnExtScan->isEnabled());
  EXPECT_EQ(AppOptions->DirListCount(), 2);

  EXPECT_TRUE(ExtTab->OptVTEditor()->IsEditing());
  EXPECT_TRUE(ExtTab->OptVTEditor()->Edit()->isVisible());
  EXPECT_TRUE(ExtTab->OptVTEditor()->Edit()->hasFocus());
  QList<bool> marks;
  WhenSettingsShown([&marks](TfrmZKRSettings* ADialog) {
    for (int i = 0; i < ADialog->lstDir->topLevelItemCount(); ++i)
      marks << (ADialog->lstDir->topLevelItem(i)->checkState(0) == Qt::Checked);
    QTest::keyClick(ADialog->lstDir, Qt::Key_Escape);
  });
  QTest::mouseClick(ExtTab->OptVTEditor()->Edit(), Qt::LeftButton);  // a read-only rule's edit box opens it too
  EXPECT_EQ(marks, (QList<bool>{false, false}));
}

// Closing the window writes the working rules back: checked flags follow
// them, entries are never removed.
TEST_F(ExtPageTest, ClosingTheWindowStoresTheRules) {
  ClickRule(rowExts);
  WhenSettingsShown([](TfrmZKRSettings* ADialog) {
    ADialog->txtExtEdit->setText(QStringLiteral(".bak"));
    QTest::mouseClick(ADialog->btnExtAdd, Qt::LeftButton);
    QTest::mouseClick(ADialog->btnApply, Qt::LeftButton);
  });
  QTest::mouseClick(ExtTab->OptVTEditor()->Button(), Qt::LeftButton);
  EXPECT_EQ(Details(rowExts), QStringLiteral(".log;.bak;"));
  TypeRule(rowDays, QStringLiteral("4"));
  window->close();
  EXPECT_EQ(ExtTab->OptModel().rowCount(), 0);
  EXPECT_EQ(AppOptions->ExtListCount(), 3);
  EXPECT_TRUE(AppOptions->ExtChecked(2));
  EXPECT_FALSE(AppOptions->ExtChecked(1));
  EXPECT_EQ(AppOptions->IgnoreInDays(), 4);
  EXPECT_TRUE(AppOptions->DirChecked(0));
  EXPECT_FALSE(AppOptions->DirChecked(1));
}

// Clean asks first, as the application page does; No deletes nothing.
TEST_F(ExtPageTest, CleanAsksFirst) {
  const QString file = File("a.log");
  Scan();
  {
    TWindowAnswerer no(IDNO);
    QTest::mouseClick(window->btnExtClean, Qt::LeftButton);
    EXPECT_EQ(no.Questions, QStringList{STR_ZKRForm_0});
  }
  EXPECT_TRUE(QFile::exists(file));
  EXPECT_EQ(Rows(), QStringList{file});
  EXPECT_EQ(AppOptions->LastCleanTime(), 0);
}

// A day count still being typed counts: Scan, Clean and the window's close
// take no focus from the edit box, yet each uses or stores what is typed.
TEST_F(ExtPageTest, ATypedDayCountCountsWithoutLeavingTheRule) {
  const QString old = File("old.log", 100, 5);
  File("hours.log", 100, 0);
  File("three.log", 100, 3);
  auto type = [this](const char* ADays) {
    ClickRule(rowDays);
    ExtTab->OptVTEditor()->Edit()->selectAll();
    QTest::keyClicks(ExtTab->OptVTEditor()->Edit(), QString::fromLatin1(ADays));
    ASSERT_TRUE(ExtTab->OptVTEditor()->IsEditing());
  };
  type("4");
  Scan();
  EXPECT_EQ(Rows(), QStringList{old});
  EXPECT_EQ(AppOptions->IgnoreInDays(), 4);
  EXPECT_EQ(Details(rowDays), QStringLiteral("4"));

  type("6");
  {
    TWindowAnswerer no(IDNO);
    QTest::mouseClick(window->btnExtClean, Qt::LeftButton);
  }
  EXPECT_EQ(AppOptions->IgnoreInDays(), 6);

  type("8");
  window->close();
  EXPECT_EQ(AppOptions->IgnoreInDays(), 8);
}

// Visiting a rule the user cannot type into (a click on it, then on another
// row) leaves its entries as they are, even those its text cannot carry, as
// an older options file may hold them.
TEST_F(ExtPageTest, VisitingAReadOnlyRuleRewritesNothing) {
  AppOptions->ClearDirs();
  const QStringList dirs{QStringLiteral("/"), scan + QStringLiteral("/semi;colon"), scan + QStringLiteral("/x|y")};
  for (const QString& dir : dirs) AppOptions->AddDir(dir, true, true);
  AppOptions->ClearExts();
  AppOptions->AddExt(QStringLiteral(".a;b"), true, true);
  ExtTab->ReinitOptVT();
  for (const int row : {rowDirs, rowExts, rowAttrs}) {
    ClickRule(row);
    ClickRule(rowDays);
    QTest::keyClick(ExtTab->OptVTEditor()->Edit(), Qt::Key_Return);
  }
  window->close();
  ASSERT_EQ(AppOptions->DirListCount(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(AppOptions->DirText(i), dirs[i]);
    EXPECT_TRUE(AppOptions->DirChecked(i)) << i;
    EXPECT_TRUE(AppOptions->DirIncludeSub(i)) << i;
  }
  ASSERT_EQ(AppOptions->ExtListCount(), 1);
  EXPECT_EQ(AppOptions->ExtText(0), QStringLiteral(".a;b"));
  EXPECT_TRUE(AppOptions->ExtChecked(0));
}

}  // namespace
