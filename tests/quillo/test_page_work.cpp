// A page's clean runs inside its dialog's modal display on the GUI thread.
// Hidden by its own button it goes on to its end, and until then the main
// window neither takes input nor closes: a scan, a second clean or a link
// would pull the list from under the running loop.
#include <gtest/gtest.h>

#include <QDir>
#include <QTest>
#include <QTimer>

#include "engine/app_cleaner.h"
#include "localisation/string_table.h"
#include "options/app_options.h"
#include "quillo/app_page/app_tab.h"
#include "quillo/dialogs/progress_dialog.h"
#include "quillo/globals/global_objects.h"
#include "quillo/main_window/main_window.h"
#include "quillo/page_run/page_work.h"
#include "quillo/quillo_fixture.h"
#include "widgets/controls/image_button.h"
#include "widgets/controls/url_label.h"
#include "widgets/windows/message_box.h"

namespace {

struct PageWorkTest : ::testing::Test {
  QuilloFixture fixture;
  TfrmZKR* window = nullptr;

  void SetUp() override {
    AppOptions->SetAppScanTypes(1);  // temporary files only
    window = new TfrmZKR;
    TWindowAnswerer no(IDNO);  // the first-show question
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QTest::qWait(100);
  }
  void TearDown() override { delete window; }
};

TEST_F(PageWorkTest, AHiddenCleanRunsToItsEndWhileTheWindowRefusesEverything) {
  constexpr int kFiles = 3000;
  for (int i = 0; i < kFiles; ++i) fixture.TempFile(QStringLiteral("f%1.tmp").arg(i), 1);
  QTest::mouseClick(window->btnAppScan, Qt::LeftButton);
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
  // Afterwards the window takes input again.
  fixture.TempFile(QStringLiteral("later.tmp"), 1);
  QTest::mouseClick(window->btnAppScan, Qt::LeftButton);
  EXPECT_EQ(AppTab->Model().FileCount(0), 1);
}

}  // namespace
