// The main window from the keyboard alone (offscreen): the Tab order through
// the pages' controls, the page and menu keys, and the rules list's keys.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>
#include <QTreeView>

#include "options/app_options.h"
#include "quillo/ext_page/ext_tab.h"
#include "quillo/ext_page/opt_vt_editor.h"
#include "quillo/globals/global_objects.h"
#include "quillo/main_window/main_window.h"
#include "quillo/quillo_fixture.h"
#include "widgets/controls/image_button.h"
#include "widgets/controls/url_label.h"
#include "widgets/windows/message_box.h"

namespace {

struct KeyboardTest : ::testing::Test {
  QuilloFixture fixture;
  TfrmZKR* window = nullptr;

  void SetUp() override {
    AppOptions->ClearDirs();
    AppOptions->AddDir(fixture.tree.Path("scan"), true, true);
    AppOptions->ClearExts();
    AppOptions->AddExt(QStringLiteral(".log"), true, true);
    window = new TfrmZKR;
    ShowAnsweringNo(window);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  }
  void TearDown() override { delete window; }

  // A key as the window system delivers it: to the focused control.
  static void Press(int AKey, Qt::KeyboardModifiers AModifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, Qt::Key(AKey), AModifiers);
  }
  static QWidget* Focused() { return QApplication::focusWidget(); }
  TOptVTEditor* Editor() const { return ExtTab->OptVTEditor(); }
};

// Tab leaves the application list for the links and Scan, then goes round the
// window's other controls back to the list; Clean, off before a scan, and
// the shown page's own button are passed over. Shift+Tab walks back.
TEST_F(KeyboardTest, TabLeavesTheListAndGoesRoundTheWindow) {
  ASSERT_EQ(Focused(), window->lstAppScan);
  const QList<QWidget*> expected = {window->lblAppSelectAll, window->lblAppSelectNone, window->lblAppRecommended,
                                    window->btnAppScan,      window->btnHelp,          window->btnMinimize,
                                    window->btnClose,        window->btnExtTab,        window->lstAppScan};
  QList<QWidget*> seen;
  for (int i = 0; i < expected.size(); ++i) {
    Press(Qt::Key_Tab);
    seen << Focused();
  }
  EXPECT_EQ(seen, expected);
  Press(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(Focused(), window->btnExtTab);
}

// Each page key shows the other page and puts the focus on its list (on the
// rules list the focus goes on to the edit the list starts).
TEST_F(KeyboardTest, PageKeysTurnThePageAndFocusItsList) {
  const struct {
    int key;
    Qt::KeyboardModifiers modifiers;
  } keys[] = {{Qt::Key_Tab, Qt::ControlModifier},
              {Qt::Key_PageDown, Qt::ControlModifier},
              {Qt::Key_PageUp, Qt::ControlModifier},
              {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier}};
  for (const auto& k : keys) {
    SCOPED_TRACE(k.key);
    const bool toExt = window->pageMain->currentWidget() == window->tabApp;
    Press(k.key, k.modifiers);
    QWidget* page = toExt ? window->tabExt : window->tabApp;
    EXPECT_EQ(window->pageMain->currentWidget(), page);
    ASSERT_NE(Focused(), nullptr);
    EXPECT_TRUE(page->isAncestorOf(Focused()));
  }
}

// Reaching the rules list by key starts the edit of its first rule; Up and
// Down in the edit box go on to the rule above or below, the ends stay put;
// Enter ends the edit. The columns keep their widths over a reload.
TEST_F(KeyboardTest, ArrowKeysMoveTheInPlaceEditThroughTheRules) {
  Press(Qt::Key_PageDown, Qt::ControlModifier);
  ASSERT_TRUE(Editor()->IsEditing());
  EXPECT_EQ(Editor()->Node(), 0);
  EXPECT_EQ(Focused(), Editor()->Edit());
  const struct {
    int key;
    int row;
  } steps[] = {{Qt::Key_Up, 0}, {Qt::Key_Down, 1}, {Qt::Key_Down, 2}, {Qt::Key_Down, 3}, {Qt::Key_Down, 3},
               {Qt::Key_Up, 2}};
  for (const auto& s : steps) {
    Press(s.key);
    EXPECT_TRUE(Editor()->IsEditing());
    EXPECT_EQ(Editor()->Node(), s.row);
    EXPECT_EQ(Focused(), Editor()->Edit());
  }
  Press(Qt::Key_Return);
  EXPECT_FALSE(Editor()->IsEditing());
  EXPECT_EQ(Focused(), window->lstExtOptions);
  ExtTab->ReinitOptVT();
  EXPECT_EQ(window->lstExtOptions->columnWidth(0), 188);
  EXPECT_EQ(window->lstExtOptions->columnWidth(1), 524);
}

// Tab leaves the rules list (and its edit) for the results list, not the
// next cell.
TEST_F(KeyboardTest, TabLeavesTheRulesList) {
  Press(Qt::Key_PageDown, Qt::ControlModifier);
  ASSERT_EQ(Focused(), Editor()->Edit());
  Press(Qt::Key_Tab);
  EXPECT_EQ(Focused(), window->lstExtScan);
  EXPECT_FALSE(Editor()->IsEditing());
}

// F10 opens the help menu with its first item chosen, so Return runs it.
TEST_F(KeyboardTest, F10OpensTheHelpMenuAtItsFirstItem) {
  Press(Qt::Key_F10);
  ASSERT_TRUE(QTest::qWaitFor([&] { return window->pmnHelp->isVisible(); }, 2000));
  EXPECT_EQ(window->pmnHelp->activeAction(), window->pmnHelp->actions().front());
  window->pmnHelp->hide();
}

}  // namespace
