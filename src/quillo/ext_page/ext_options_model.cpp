/*
 * Keeps the option rows in a vector and announces each change through the matching model signal:
 * Clear resets, AddRow inserts at the end, and SetDetails and TitlesChanged report changed cells.
 * Column 0 reads the title through a stored pointer, so a language change needs only TitlesChanged
 * to repaint; column 1 shows the details text the page sets.
 */
#include "quillo/ext_page/ext_options_model.h"

TExtOptionsModel::TExtOptionsModel(QObject* AParent) : QAbstractTableModel(AParent) {}

void TExtOptionsModel::Clear() {
  beginResetModel();
  FRows.clear();
  endResetModel();
}

int TExtOptionsModel::AddRow(TOptType AType, const QString* ATitle, const QString& ADetails) {
  const int row = int(FRows.size());
  beginInsertRows({}, row, row);
  FRows.push_back({AType, ATitle, ADetails});
  endInsertRows();
  return row;
}

int TExtOptionsModel::RowOf(TOptType AType) const {
  for (size_t i = 0; i < FRows.size(); ++i)
    if (FRows[i].Type == AType) return int(i);
  return -1;
}

void TExtOptionsModel::SetDetails(int ARow, const QString& ADetails) {
  FRows.at(size_t(ARow)).Details = ADetails;
  emit dataChanged(index(ARow, 1), index(ARow, 1));
}

void TExtOptionsModel::TitlesChanged() {
  if (!FRows.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, 0));
}

int TExtOptionsModel::rowCount(const QModelIndex& AParent) const {
  return AParent.isValid() ? 0 : int(FRows.size());
}

int TExtOptionsModel::columnCount(const QModelIndex& AParent) const { return AParent.isValid() ? 0 : 2; }

QVariant TExtOptionsModel::data(const QModelIndex& AIndex, int ARole) const {
  if (!AIndex.isValid() || ARole != Qt::DisplayRole) return {};
  const TRow& row = FRows[size_t(AIndex.row())];
  // Any column other than 1 gives the title, read through the pointer at each call, so the string
  // it names must live as long as the row.
  return AIndex.column() == 1 ? row.Details : *row.Title;
}
