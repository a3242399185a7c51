/*
 * Lays out TFlatListView by arithmetic: every geometry question comes down to the row height that
 * RowHeight returns and the top row, which is the vertical scroll bar's value counted in rows.
 * visualRect, indexAt, setSelection and paintEvent convert between pixels and rows with those two
 * numbers, and updateGeometries sets the scroll range from the row count and PageRows. A model
 * change only touches the scroll range, the cached FRowHeight and a repaint. FRowHeight is cleared
 * whenever the model, its first row, the font or the style changes, and the next RowHeight call
 * asks the delegate again.
 */
#include "quillo/common/flat_list_view.h"

#include <QEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>

#include <algorithm>

TFlatListView::TFlatListView(QWidget* AParent) : QListView(AParent) {
  setSelectionBehavior(SelectRows);
  setSelectionMode(SingleSelection);
  setVerticalScrollMode(ScrollPerItem);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TFlatListView::setModel(QAbstractItemModel* AModel) {
  // Dropping this view's connections to the old model keeps the rowsRemoved lambda below from
  // firing for a model that is no longer shown, and from being connected twice when the same model
  // is set again.
  if (model()) disconnect(model(), nullptr, this, nullptr);
  QListView::setModel(AModel);
  // The cached height belonged to the old model's first row.
  FRowHeight = 0;
  if (!AModel) return;
  // Removals shorten the scroll range; the view keeps nothing else per row.
  connect(AModel, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex& AParent) {
    // Only removals under the root index reach RowsRemoved; other parents are not shown by this
    // view.
    if (AParent == rootIndex()) RowsRemoved();
  });
}

int TFlatListView::RowCount() const { return model() ? model()->rowCount(rootIndex()) : 0; }

QModelIndex TFlatListView::RowIndex(int ARow) const {
  return model() ? model()->index(ARow, 0, rootIndex()) : QModelIndex();
}

// The first row's size stands for all: the rows differ only in their text.
int TFlatListView::RowHeight() const {
  if (FRowHeight > 0) return FRowHeight;
  const QModelIndex first = RowIndex(0);
  // With no rows the font height stands in but is not cached, so the first real row still sets the
  // height. The minimum of 1 keeps the divisions in PageRows, indexAt, setSelection and paintEvent
  // away from zero.
  if (!first.isValid()) return qMax(1, fontMetrics().height());
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  FRowHeight = qMax(1, itemDelegateForIndex(first)->sizeHint(option, first).height());
  return FRowHeight;
}

// The scroll bar counts rows, not pixels (updateGeometries gives it a single step of 1), so its
// value is the index of the top row.
int TFlatListView::TopRow() const { return verticalScrollBar()->value(); }

// Example: a 300-pixel viewport with 18-pixel rows gives 16 rows; a partly shown 17th row is not
// counted.
int TFlatListView::PageRows() const { return qMax(1, viewport()->height() / RowHeight()); }

QRect TFlatListView::visualRect(const QModelIndex& AIndex) const {
  if (!AIndex.isValid() || AIndex.parent() != rootIndex() || AIndex.column() != 0) return {};
  const int height = RowHeight();
  // Rows above the top row get a negative y: with 18-pixel rows and top row 10, row 12 sits at y
  // 36 and row 8 at y -36.
  return {0, (AIndex.row() - TopRow()) * height, viewport()->width(), height};
}

void TFlatListView::scrollTo(const QModelIndex& AIndex, ScrollHint AHint) {
  if (!AIndex.isValid() || AIndex.parent() != rootIndex()) return;
  const int row = AIndex.row();
  const int page = PageRows();
  int top = TopRow();
  // Example with a page of 16 rows and top row 10: PositionAtBottom for row 40 puts row 25 on top,
  // and EnsureVisible leaves the list alone for row 20 but scrolls to top row 25 for row 40.
  switch (AHint) {
    case PositionAtTop: top = row; break;
    case PositionAtBottom: top = row - page + 1; break;
    case PositionAtCenter: top = row - page / 2; break;
    case EnsureVisible:
      if (row < top) top = row;
      else if (row >= top + page) top = row - page + 1;
      break;
  }
  // setValue clamps to the range that updateGeometries set, so a negative top, or one past the
  // last full page, stops at an end.
  verticalScrollBar()->setValue(top);
}

QModelIndex TFlatListView::indexAt(const QPoint& APoint) const {
  // Points left of, right of or above the viewport hit no row.
  if (APoint.y() < 0 || APoint.x() < 0 || APoint.x() >= viewport()->width()) return {};
  return RowIndex(TopRow() + APoint.y() / RowHeight());
}

QModelIndex TFlatListView::moveCursor(CursorAction AAction, Qt::KeyboardModifiers) {
  const int count = RowCount();
  if (count == 0) return {};
  const QModelIndex current = currentIndex();
  // With no current row, any key lands on the first row.
  if (!current.isValid()) return RowIndex(0);
  int row = current.row();
  switch (AAction) {
    case MoveUp:
    case MovePrevious: --row; break;
    case MoveDown:
    case MoveNext: ++row; break;
    case MovePageUp: row -= PageRows(); break;
    case MovePageDown: row += PageRows(); break;
    case MoveHome: row = 0; break;
    case MoveEnd: row = count - 1; break;
    case MoveLeft:
    // Left and right keep the row: the list has one column and no horizontal scrolling.
    case MoveRight: break;
  }
  // The clamp keeps page moves inside the list: from row 3, MovePageUp with a 16-row page gives
  // row 0, not row -13.
  return RowIndex(std::clamp(row, 0, count - 1));
}

int TFlatListView::horizontalOffset() const { return 0; }

int TFlatListView::verticalOffset() const { return TopRow() * RowHeight(); }

bool TFlatListView::isIndexHidden(const QModelIndex&) const { return false; }

void TFlatListView::setSelection(const QRect& ARect, QItemSelectionModel::SelectionFlags AFlags) {
  const int count = RowCount();
  if (count == 0 || !selectionModel()) return;
  const QRect rect = ARect.normalized();
  // A click or drag rectangle turns into a range of whole rows: with 18-pixel rows and top row 10,
  // a rectangle from y 20 to y 60 selects rows 11 to 13. A drag below the last row stops at the
  // last row.
  const int first = std::clamp(TopRow() + rect.top() / RowHeight(), 0, count - 1);
  const int last = std::clamp(TopRow() + rect.bottom() / RowHeight(), 0, count - 1);
  selectionModel()->select(QItemSelection(RowIndex(first), RowIndex(last)), AFlags);
}

QRegion TFlatListView::visualRegionForSelection(const QItemSelection& ASelection) const {
  QRegion region;
  const int height = RowHeight();
  for (const QItemSelectionRange& range : ASelection) {
    if (range.parent() != rootIndex()) continue;
    // Each range becomes one full-width band, placed by the same arithmetic as visualRect.
    region += QRect(0, (range.top() - TopRow()) * height, viewport()->width(), (range.bottom() - range.top() + 1) * height);
  }
  return region;
}

void TFlatListView::updateGeometries() {
  const int page = PageRows();
  // The maximum is the last top row that still fills a page: 100 rows on a 16-row page allow tops
  // 0 to 84, so row 99 ends at the bottom. Fewer rows than a page give a range of 0.
  verticalScrollBar()->setRange(0, qMax(0, RowCount() - page));
  verticalScrollBar()->setPageStep(page);
  verticalScrollBar()->setSingleStep(1);
  // QListView's own version is passed over, so the range set here stands.
  QAbstractItemView::updateGeometries();
}

void TFlatListView::paintEvent(QPaintEvent* AEvent) {
  const int count = RowCount();
  if (count == 0) return;
  QPainter painter(viewport());
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  // Each row is painted as one full-width item whose selection covers the whole row.
  option.showDecorationSelected = true;
  option.viewItemPosition = QStyleOptionViewItem::OnlyOne;
  const QRect area = AEvent->rect();
  const int height = RowHeight();
  // Only rows that meet the repainted area are drawn: with 18-pixel rows and top row 10, an update
  // from y 40 to y 80 paints rows 12 to 14, and last never passes the final row.
  const int first = TopRow() + qMax(0, area.top()) / height;
  const int last = qMin(count - 1, TopRow() + area.bottom() / height);
  const QModelIndex current = currentIndex();
  // The hovered row is worked out once per paint from the cursor position rather than tracked row
  // by row.
  const QModelIndex hover = viewport()->underMouse() ? indexAt(viewport()->mapFromGlobal(QCursor::pos())) : QModelIndex();
  // Selection, focus and hover are cleared from the template state so that each row starts without
  // them and gets only its own.
  const QStyle::State base = option.state & ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver);
  for (int row = first; row <= last; ++row) {
    const QModelIndex index = RowIndex(row);
    option.rect = visualRect(index);
    option.state = base;
    if (selectionModel() && selectionModel()->isSelected(index)) option.state |= QStyle::State_Selected;
    if (hasFocus() && index == current) option.state |= QStyle::State_HasFocus;
    if (index == hover) option.state |= QStyle::State_MouseOver;
    // The style draws the row background first, and the delegate draws the row's content over it.
    style()->drawPrimitive(QStyle::PE_PanelItemViewRow, &option, &painter, this);
    itemDelegateForIndex(index)->paint(&painter, option, index);
  }
}

// Only the scroll range changes, and the picture only where the new rows can
// be seen: nothing here grows with the rows already listed.
void TFlatListView::rowsInserted(const QModelIndex& AParent, int AStart, int AEnd) {
  if (AParent == rootIndex()) {
    // A row inserted at 0 replaces the first row whose size stood for all, so the cached height is
    // dropped.
    if (AStart == 0) FRowHeight = 0;
    updateGeometries();
    // Example: rows added from row 500 with top row 490, 18-pixel rows and a 300-pixel viewport
    // give 10 × 18 = 180 < 300, so the viewport repaints; rows appended far below the view cause
    // no repaint.
    if ((AStart - TopRow()) * RowHeight() < viewport()->height()) viewport()->update();
  }
  QAbstractItemView::rowsInserted(AParent, AStart, AEnd);
}

void TFlatListView::RowsRemoved() {
  // Rows below a removal move up, so the whole viewport is repainted along with the shorter range.
  updateGeometries();
  viewport()->update();
}

void TFlatListView::reset() {
  // After a reset every row may be new, the first one included.
  FRowHeight = 0;
  QListView::reset();
}

// The list view's own layout and its bookkeeping of rows are skipped: the
// rows are where the arithmetic puts them.
void TFlatListView::doItemsLayout() { QAbstractItemView::doItemsLayout(); }

void TFlatListView::dataChanged(const QModelIndex& ATopLeft, const QModelIndex& ABottomRight, const QList<int>& ARoles) {
  // Like doItemsLayout, this goes straight to the item view base, past QListView's handling of the
  // changed rows.
  QAbstractItemView::dataChanged(ATopLeft, ABottomRight, ARoles);
}

void TFlatListView::rowsAboutToBeRemoved(const QModelIndex& AParent, int AStart, int AEnd) {
  QAbstractItemView::rowsAboutToBeRemoved(AParent, AStart, AEnd);
}

// Nothing is shifted pixel by pixel: rows are placed from TopRow at paint time, so a repaint is
// all that a scroll needs.
void TFlatListView::scrollContentsBy(int, int) { viewport()->update(); }

void TFlatListView::changeEvent(QEvent* AEvent) {
  if (AEvent->type() == QEvent::FontChange || AEvent->type() == QEvent::StyleChange) {
    // A new font or style can change the delegate's row height, and with it the page size and
    // scroll range.
    FRowHeight = 0;
    updateGeometries();
  }
  QListView::changeEvent(AEvent);
}
