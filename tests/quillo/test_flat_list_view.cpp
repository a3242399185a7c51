// The flat result list: rows appended to a long list cost the view only what
// it shows, and the list still behaves as a list (keys, check marks, mouse,
// screen readers) at any length.
#include <gtest/gtest.h>

#include <QAbstractListModel>
#include <QAccessible>
#include <QApplication>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>

#include <vector>

#include "quillo/common/control_factory.h"
#include "quillo/common/flat_list_view.h"

namespace {

// Checkable rows "row N"; counts the indexes the view asks for.
class TRowsModel : public QAbstractListModel {
 public:
  mutable int IndexCalls = 0;

  explicit TRowsModel(int ARows) : FChecked(size_t(ARows), true) {}
  void Append(int ARows) {
    beginInsertRows({}, rowCount(), rowCount() + ARows - 1);
    FChecked.resize(FChecked.size() + size_t(ARows), true);
    endInsertRows();
  }
  void Shrink(int ARows) {
    beginResetModel();
    FChecked.resize(size_t(ARows));
    endResetModel();
  }
  bool Checked(int ARow) const { return FChecked[size_t(ARow)]; }

  QModelIndex index(int ARow, int AColumn, const QModelIndex& AParent = {}) const override {
    ++IndexCalls;
    return QAbstractListModel::index(ARow, AColumn, AParent);
  }
  int rowCount(const QModelIndex& AParent = {}) const override { return AParent.isValid() ? 0 : int(FChecked.size()); }
  QVariant data(const QModelIndex& AIndex, int ARole) const override {
    if (ARole == Qt::DisplayRole) return QStringLiteral("row %1").arg(AIndex.row());
    if (ARole == Qt::CheckStateRole) return int(Checked(AIndex.row()) ? Qt::Checked : Qt::Unchecked);
    return {};
  }
  bool setData(const QModelIndex& AIndex, const QVariant& AValue, int ARole) override {
    if (ARole != Qt::CheckStateRole) return false;
    FChecked[size_t(AIndex.row())] = Qt::CheckState(AValue.toInt()) == Qt::Checked;
    emit dataChanged(AIndex, AIndex, {Qt::CheckStateRole});
    return true;
  }
  Qt::ItemFlags flags(const QModelIndex&) const override {
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
  }

 private:
  std::vector<bool> FChecked;
};

struct FlatListTest : ::testing::Test {
  QWidget window;
  TFlatListView* list = nullptr;
  TRowsModel model{1000};

  void SetUp() override {
    window.resize(740, 360);
    // As the extension page makes its result list.
    list = NewFlatList(&window, QStringLiteral("list"), QRect(8, 169, 724, 173));
    list->setModel(&model);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    list->setFocus();
    Settle();
  }
  // Delayed layouts and repaints done.
  void Settle() {
    QApplication::processEvents();
    list->viewport()->repaint();
  }
  int Page() const { return list->viewport()->height() / list->RowHeight(); }
  int Current() const { return list->currentIndex().row(); }
  bool Shown(int ARow) const {
    return list->viewport()->rect().contains(list->visualRect(model.index(ARow, 0)));
  }
  QPoint CheckBoxOf(int ARow) const {
    QStyleOptionViewItem option;
    option.initFrom(list->viewport());
    option.rect = list->visualRect(model.index(ARow, 0));
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    return list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list).center();
  }
};

// The fault this list exists to avoid: a view that lays out every row again
// for each batch appended, so that a scan slows down as its list grows.
TEST_F(FlatListTest, AppendingToALongListVisitsOnlyTheRowsItShows) {
  model.Append(200000);
  Settle();
  for (const bool atEnd : {false, true}) {
    if (atEnd) QTest::keyClick(list, Qt::Key_End);
    Settle();
    model.IndexCalls = 0;
    model.Append(500);
    Settle();
    EXPECT_LT(model.IndexCalls, 2000) << (atEnd ? "scrolled to the end" : "at the top");
  }
  // All rows are there: the scroll range and End reach the last one.
  EXPECT_EQ(list->verticalScrollBar()->maximum(), model.rowCount() - Page());
  QTest::keyClick(list, Qt::Key_End);
  EXPECT_EQ(Current(), model.rowCount() - 1);
  EXPECT_TRUE(Shown(model.rowCount() - 1));
  EXPECT_EQ(list->indexAt(list->visualRect(model.index(model.rowCount() - 1, 0)).center()).row(), model.rowCount() - 1);
}

TEST_F(FlatListTest, KeysMoveTheCurrentRowAndKeepItInView) {
  list->setCurrentIndex(model.index(0, 0));
  const int page = Page();
  ASSERT_GT(page, 2);
  const struct {
    Qt::Key Key;
    int Expected;
  } steps[] = {{Qt::Key_Up, 0},         {Qt::Key_Down, 1},          {Qt::Key_PageDown, 1 + page},
               {Qt::Key_End, 999},      {Qt::Key_Down, 999},        {Qt::Key_PageUp, 999 - page},
               {Qt::Key_Home, 0}};
  for (const auto& step : steps) {
    QTest::keyClick(list, step.Key);
    EXPECT_EQ(Current(), step.Expected) << QTest::toString(step.Key);
    EXPECT_TRUE(Shown(Current())) << QTest::toString(step.Key);
    EXPECT_EQ(list->selectionModel()->selectedRows(), QModelIndexList{list->currentIndex()});
  }
}

// Space and a click on the check box change the mark of that row only; a
// click on the text selects the row and leaves the mark.
TEST_F(FlatListTest, SpaceAndTheCheckBoxToggleOneRow) {
  QTest::keyClick(list, Qt::Key_End);
  QTest::keyClick(list, Qt::Key_Up);
  QTest::keyClick(list, Qt::Key_Space);
  EXPECT_FALSE(model.Checked(998));
  EXPECT_TRUE(model.Checked(999));
  const int row = list->indexAt(QPoint(5, list->RowHeight() * 2 + 2)).row();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, CheckBoxOf(row));
  EXPECT_FALSE(model.Checked(row));
  EXPECT_TRUE(model.Checked(row + 1));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(model.index(row + 1, 0)).center());
  EXPECT_EQ(Current(), row + 1);
  EXPECT_TRUE(model.Checked(row + 1));
}

// After a clean the list is rebuilt shorter: nothing below the last row.
TEST_F(FlatListTest, AShorterListLeavesNoRowsBehind) {
  QTest::keyClick(list, Qt::Key_End);
  model.Shrink(3);
  Settle();
  EXPECT_EQ(list->verticalScrollBar()->maximum(), 0);
  EXPECT_EQ(list->indexAt(list->visualRect(model.index(2, 0)).center()).row(), 2);
  EXPECT_FALSE(list->indexAt(QPoint(5, list->RowHeight() * 3 + 2)).isValid());
}

// A screen reader meets a list whose rows follow the appends, each with its
// text and its mark.
TEST_F(FlatListTest, AScreenReaderSeesTheRowsAndTheirMarks) {
  QAccessibleInterface* access = QAccessible::queryAccessibleInterface(list);
  ASSERT_NE(access, nullptr);
  EXPECT_EQ(access->role(), QAccessible::List);
  ASSERT_NE(access->tableInterface(), nullptr);
  model.Append(5);
  model.setData(model.index(1002, 0), int(Qt::Unchecked), Qt::CheckStateRole);
  Settle();
  EXPECT_EQ(access->tableInterface()->rowCount(), 1005);
  QAccessibleInterface* cell = access->tableInterface()->cellAt(1002, 0);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->text(QAccessible::Name), QStringLiteral("row 1002"));
  EXPECT_TRUE(cell->state().checkable);
  EXPECT_FALSE(cell->state().checked);
  EXPECT_TRUE(access->tableInterface()->cellAt(1001, 0)->state().checked);
}

}  // namespace
