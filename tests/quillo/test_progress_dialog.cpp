// The progress dialog: its mode texts and places, the delayed start, the
// button and Esc during and after the work.
#include <gtest/gtest.h>

#include <QApplication>
#include <QProgressBar>
#include <QTest>

#include "engine/base_cleaner.h"
#include "localisation/string_table.h"
#include "quillo/dialogs/progress_dialog.h"
#include "quillo/page_run/left_files.h"
#include "quillo/page_run/progress_run.h"
#include "shipped_pack.h"
#include "widgets/access/access_text.h"
#include "widgets/controls/image_button.h"
#include "widgets/controls/label.h"

namespace {

TEST(ProgressDialog, ModesPlaceTheStatusAndShowTheirTexts) {
  TfrmZKRProgress dialog;
  dialog.SetCommand(TfrmZKRProgress::kScan);
  EXPECT_FALSE(dialog.ProgressBar()->isVisibleTo(&dialog));
  EXPECT_EQ(dialog.StatusLabel()->y(), 8 + 12);
  EXPECT_EQ(dialog.StatusLabel()->Caption(), STR_ZKRProgressForm_2);
  EXPECT_EQ(SpokenCaption(dialog.CancelButton()->Caption()), STR_Cancel);
  dialog.SetCommand(TfrmZKRProgress::kClean);
  EXPECT_TRUE(dialog.ProgressBar()->isVisibleTo(&dialog));
  EXPECT_EQ(dialog.StatusLabel()->y(), 8 + 31 + 6);
  EXPECT_EQ(dialog.StatusLabel()->Caption(), STR_ZKRProgressForm_3);
}

// Esc during a scan asks to stop and keeps the dialog; the work starts once,
// from the timer, after the dialog shows.
TEST(ProgressDialog, EscapeDuringTheWorkAsksTheCancelHandler) {
  TfrmZKRProgress dialog;
  dialog.SetCommand(TfrmZKRProgress::kScan);
  int starts = 0;
  int cancels = 0;
  bool escapeKeptTheDialog = false;
  dialog.OnCancel = [&](QObject*, bool& allow) {
    ++cancels;
    allow = false;
  };
  dialog.OnStart = [&](QObject*) {
    ++starts;
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QTest::qWait(400);  // a second timer tick must not start the work again
    escapeKeptTheDialog = dialog.isVisible();
    dialog.EndProgress();
    dialog.Close();
  };
  dialog.show();
  EXPECT_EQ(starts, 0);
  QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 3000);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(cancels, 1);
  EXPECT_TRUE(escapeKeptTheDialog);
}

// Restored after a minimise, or brought back over the main window, the
// dialog does not start its work a second time, during the work or after it.
TEST(ProgressDialog, ShownAgainItStartsTheWorkOnce) {
  TfrmZKRProgress dialog;
  dialog.SetCommand(TfrmZKRProgress::kClean);
  int starts = 0;
  dialog.OnStart = [&](QObject*) {
    if (++starts > 1) return;
    dialog.hide();
    dialog.show();
    QTest::qWait(400);
  };
  dialog.show();
  QTRY_VERIFY_WITH_TIMEOUT(starts > 0, 3000);
  dialog.hide();
  dialog.show();
  QTest::qWait(400);
  EXPECT_EQ(starts, 1);
}

// A close from the window system (or from the program's own end) asks the
// cancel handler as the button does, and its answer decides that close.
TEST(ProgressDialog, ACloseFromOutsideAsksTheCancelHandler) {
  for (const bool allow : {true, false}) {
    SCOPED_TRACE(allow);
    TfrmZKRProgress dialog;
    dialog.SetCommand(TfrmZKRProgress::kClean);
    int asked = 0;
    dialog.OnCancel = [&](QObject*, bool& AAllow) {
      ++asked;
      AAllow = allow;
    };
    dialog.show();
    EXPECT_EQ(dialog.close(), allow);
    EXPECT_EQ(dialog.isVisible(), !allow);
    EXPECT_EQ(asked, 1);
  }
}

TEST(ProgressDialog, AfterTheWorkTheButtonReadsFinishedAndCloses) {
  TfrmZKRProgress dialog;
  dialog.SetCommand(TfrmZKRProgress::kClean);
  dialog.show();
  dialog.EndProgress();
  EXPECT_EQ(SpokenCaption(dialog.CancelButton()->Caption()), STR_Finished);
  EXPECT_EQ(dialog.Percentage(), 100);
  QTest::keyClick(&dialog, Qt::Key_Escape);
  EXPECT_FALSE(dialog.isVisible());
}

// A cleaner whose scan found given files, without scanning.
class FoundCleaner : public TZKRBaseCleaner {
public:
  void Find(qint64 size) { AddFound(size); }
};

// With the English pack, one file reads "1 file found" and one byte "1 byte";
// more keep the plural.
TEST(ProgressDialog, CountsOfOneReadSingularInTheEnglishPack) {
  const ShippedPack english(1033);
  ASSERT_TRUE(english.Loaded());

  struct Case {
    quint32 command;
    int files;
    const char* shown;
  };
  const Case cases[] = {
      {TfrmZKRProgress::kScan, 1, "1 file found. [1 byte]"},
      {TfrmZKRProgress::kScan, 2, "2 files found. [2 bytes]"},
      {TfrmZKRProgress::kClean, 1, "1 file cleaned. [1 byte]"},
      {TfrmZKRProgress::kClean, 3, "3 files cleaned. [3 bytes]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    FoundCleaner cleaner;
    for (int i = 0; i < c.files; ++i) cleaner.Find(1);
    cleaner.SetCleanTotalFilesCount(c.files);
    cleaner.SetCleanTotalFilesSize(c.files);
    TfrmZKRProgress dialog;
    dialog.SetCommand(c.command);
    dialog.SetQuillo(&cleaner);
    TLeftFiles left;
    left.Add(platform::DeleteResult::InUse);
    ShowLeftFiles(dialog, left);
    dialog.EndProgress();
    EXPECT_TRUE(dialog.StatusLabel()->Caption().contains(QString::fromUtf8(c.shown)))
        << dialog.StatusLabel()->Caption().toStdString();
    EXPECT_EQ(dialog.LeftFiles().Value(), QStringLiteral("1 file was left: 1 in use."));
  }
}

// The finished dialog answers Return, Enter and Space as Esc: its one
// button has the focus and is the default. A key held down from the window
// below repeats into the dialog and must not stop the work.
TEST(ProgressDialog, ReturnEnterAndSpaceCloseTheFinishedDialog) {
  for (const int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
    SCOPED_TRACE(key);
    TfrmZKRProgress dialog;
    dialog.SetCommand(TfrmZKRProgress::kClean);
    int cancels = 0;
    dialog.OnCancel = [&](QObject*, bool& allow) { ++cancels; allow = true; };
    bool repeatKeptTheDialog = false;
    dialog.OnStart = [&](QObject*) {
      QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
      QApplication::sendEvent(&dialog, &repeat);
      repeatKeptTheDialog = dialog.isVisible() && cancels == 0;
      dialog.EndProgress();
    };
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    ASSERT_TRUE(QTest::qWaitFor([&] { return SpokenCaption(dialog.CancelButton()->Caption()) == STR_Finished; }, 3000));
    EXPECT_TRUE(repeatKeptTheDialog);
    ASSERT_EQ(QApplication::focusWidget(), dialog.CancelButton());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(cancels, 1);
  }
}

}  // namespace
