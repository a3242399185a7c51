#pragma once

#include <QListView>

// A list of one column whose rows all have one height, laid out by
// arithmetic: row r sits r row heights below the first. The view keeps
// nothing per row, so rows appended while a scan runs cost it the same at the
// millionth row as at the first (a scroll range and, when they can be seen, a
// repaint). Rows scroll one at a time, are selected whole, and are painted by
// the item delegate as a tree without branches would paint them. It stands
// on the toolkit's list view for what screen readers and the item views'
// shared machinery expect of a list, but none of that view's own layout,
// which visits every row at each change, is used.
class TFlatListView : public QListView {
 public:
  explicit TFlatListView(QWidget* AParent = nullptr);

  void setModel(QAbstractItemModel* AModel) override;
  QRect visualRect(const QModelIndex& AIndex) const override;
  void scrollTo(const QModelIndex& AIndex, ScrollHint AHint = EnsureVisible) override;
  QModelIndex indexAt(const QPoint& APoint) const override;
  int RowHeight() const;

 protected:
  QModelIndex moveCursor(CursorAction AAction, Qt::KeyboardModifiers AModifiers) override;
  int horizontalOffset() const override;
  int verticalOffset() const override;
  bool isIndexHidden(const QModelIndex& AIndex) const override;
  void setSelection(const QRect& ARect, QItemSelectionModel::SelectionFlags AFlags) override;
  QRegion visualRegionForSelection(const QItemSelection& ASelection) const override;
  void updateGeometries() override;
  void paintEvent(QPaintEvent* AEvent) override;
  void rowsInserted(const QModelIndex& AParent, int AStart, int AEnd) override;
  void reset() override;
  void doItemsLayout() override;
  void dataChanged(const QModelIndex& ATopLeft, const QModelIndex& ABottomRight, const QList<int>& ARoles = {}) override;
  void rowsAboutToBeRemoved(const QModelIndex& AParent, int AStart, int AEnd) override;
  void scrollContentsBy(int ADx, int ADy) override;
  void changeEvent(QEvent* AEvent) override;

 private:
  int RowCount() const;
  int TopRow() const;
  // Rows the viewport shows whole (at least one).
  int PageRows() const;
  QModelIndex RowIndex(int ARow) const;
  void RowsRemoved();

  mutable int FRowHeight = 0;  // from the delegate, once there is a row
};
