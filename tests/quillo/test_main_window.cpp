// The main window's own behaviour: page switching, the status line, the
// link layout and the language menu.
#include <gtest/gtest.h>

#include <QMenu>
#include <QMessageBox>
#include <QStackedWidget>
#include <QTest>
#include <QTimeZone>

#include "localisation/string_table.h"
#include "options/app_options.h"
#include "quillo/globals/global_objects.h"
#include "quillo/main_window/main_window.h"
#include "quillo/quillo_fixture.h"
#include "util/file_time.h"
#include "widgets/controls/image_button.h"
#include "widgets/controls/label.h"
#include "widgets/windows/message_box.h"
#include "widgets/controls/url_label.h"

namespace {

struct MainWindowTest : ::testing::Test {
  QuilloFixture fixture;
  TfrmZKR* window = nullptr;
  void SetUp() override {
    window = new TfrmZKR;
    ShowAnsweringNo(window);
  }
  void TearDown() override { delete window; }
};

TEST_F(MainWindowTest, HasTheLayoutSizeAndNoSystemFrame) {
  EXPECT_EQ(window->size(), QSize(780, 585));
  EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(window->pageMain->geometry(), QRect(17, 140, 743, 398));
  EXPECT_EQ(window->btnClose->geometry(), QRect(748, 5, 25, 24));
  EXPECT_EQ(window->lblStatus->geometry(), QRect(10, 557, 762, 21));
}

// The options hold no selection: the first four categories are chosen.
TEST_F(MainWindowTest, NoStoredSelectionGivesTheFirstFourCategories) {
  EXPECT_EQ(AppOptions->AppScanTypes(), 15u);
}

// The shown page's button is the disabled one; switching keeps both pages.
TEST_F(MainWindowTest, TabButtonsSwitchPages) {
  EXPECT_EQ(window->pageMain->currentWidget(), window->tabApp);
  EXPECT_FALSE(window->btnAppTab->isEnabled());
  QTest::mouseClick(window->btnExtTab, Qt::LeftButton);
  EXPECT_EQ(window->pageMain->currentWidget(), window->tabExt);
  EXPECT_TRUE(window->btnAppTab->isEnabled());
  EXPECT_FALSE(window->btnExtTab->isEnabled());
  QTest::mouseClick(window->btnAppTab, Qt::LeftButton);
  EXPECT_EQ(window->pageMain->currentWidget(), window->tabApp);
}

TEST_F(MainWindowTest, LinksFollowEachOtherTwelvePixelsApart) {
  STR_ZKRForm_AppTab_Label_SelectAll = QStringLiteral("A much longer select-all text");
  window->RefreshMultiLangs();
  EXPECT_EQ(window->lblAppSelectNone->x(), window->lblAppSelectAll->geometry().right() + 1 + 12);
  EXPECT_EQ(window->lblAppRecommended->x(), window->lblAppSelectNone->geometry().right() + 1 + 12);
  STR_ZKRForm_AppTab_Label_SelectAll = QStringLiteral("Select All");
}

TEST_F(MainWindowTest, TheStatusLineFollowsTheLastCleanTime) {
  AppOptions->SetLastCleanTime(FileTimeFromUtc(QDateTime(QDate(2024, 5, 6), QTime(13, 45, 10), Qt::UTC)));
  window->RefreshStatus();
  const QString text = window->lblStatus->Caption();
  EXPECT_TRUE(text.startsWith(QStringLiteral("Recent time of cleaning: "))) << text.toStdString();
  EXPECT_TRUE(text.endsWith(u'.'));
}

// With one pack (or none) the language item is hidden.
TEST_F(MainWindowTest, LanguageMenuIsHiddenWithoutChoice) {
  window->LoadLangMenuItems();
  EXPECT_FALSE(window->mniHelpLanguage->menuAction()->isVisible());
}

// Notes, for each message box shown, whether the main window had painted.
struct PaintBeforeQuestion : QObject {
  QWidget* Window = nullptr;
  bool Painted = false;
  QList<bool> PaintedAtQuestion;
  bool eventFilter(QObject* AObject, QEvent* AEvent) override {
    if (AObject == Window && AEvent->type() == QEvent::Paint) Painted = true;
    if (AEvent->type() == QEvent::Show && qobject_cast<QMessageBox*>(AObject)) PaintedAtQuestion << Painted;
    return false;
  }
};

// The upgrade question is built only once the window has its first picture
// (built earlier, it held that picture back), and is asked once per run:
// shown again, the window asks nothing.
TEST(MainWindowStart, AsksTheUpgradeQuestionOnceAfterTheFirstPaint) {
  QuilloFixture fixture;
  TfrmZKR window;
  PaintBeforeQuestion watch;
  watch.Window = &window;
  qApp->installEventFilter(&watch);
  TWindowAnswerer no(IDNO);
  window.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return no.Questions.size() == 1; }, 5000));
  window.hide();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QTest::qWait(200);
  qApp->removeEventFilter(&watch);
  EXPECT_EQ(no.Questions.size(), 1);
  EXPECT_EQ(watch.PaintedAtQuestion, QList<bool>{true});
}

// Exactly local midnight shows the date alone; zero shows no cleaning.
TEST(LastCleanStatusText, ZeroMidnightAndTime) {
  EXPECT_EQ(LastCleanStatusText(0), STR_ZKRForm_Label_Status0);
  const QDateTime midnight(QDate(2024, 5, 6), QTime(0, 0), Qt::LocalTime);
  const QString dateOnly = LastCleanStatusText(FileTimeFromUtc(midnight.toUTC()));
  const QString prefix = QStringLiteral("Recent time of cleaning: ");
  ASSERT_TRUE(dateOnly.startsWith(prefix)) << dateOnly.toStdString();
  EXPECT_FALSE(dateOnly.mid(prefix.size()).contains(u':')) << dateOnly.toStdString();
  const QDateTime afternoon(QDate(2024, 5, 6), QTime(13, 45, 10), Qt::LocalTime);
  const QString withTime = LastCleanStatusText(FileTimeFromUtc(afternoon.toUTC()));
  EXPECT_TRUE(withTime.contains(QStringLiteral("45:10"))) << withTime.toStdString();
  EXPECT_TRUE(withTime.startsWith(dateOnly.chopped(1))) << withTime.toStdString();
}

}  // namespace
