#include "quillo/ext_page/ext_scan_model.h"

#include <algorithm>

#include "engine/ext_scan_items.h"

TExtScanModel::TExtScanModel(QObject* AParent) : QAbstractListModel(AParent) {}

void TExtScanModel::Clear() {
  beginResetModel();
  FRows.clear();
  FPublished = 0;
  FCheckedCount = 0;
  endResetModel();
}

void TExtScanModel::AppendFile(TZKRExtCleanerScanFileItem* AItem) {
  FRows.push_back({AItem, false, false});
  SetChecked(FileCount() - 1, true);
}

void TExtScanModel::Publish() {
  const int total = FileCount();
  if (total <= FPublished) return;
  beginInsertRows({}, FPublished, total - 1);
  FPublished = total;
  endInsertRows();
}

void TExtScanModel::SetMark(TRow& ARow, bool AChecked) {
  if (ARow.Checked == AChecked) return;
  ARow.Checked = AChecked;
  FCheckedCount += AChecked ? 1 : -1;
}

void TExtScanModel::SetChecked(int ARow, bool AChecked) {
  TRow& row = FRows.at(size_t(ARow));
  if (row.Deleted || row.Checked == AChecked) return;
  SetMark(row, AChecked);
  if (ARow < FPublished) emit dataChanged(index(ARow), index(ARow), {Qt::CheckStateRole});
  if (OnChecked) OnChecked(ARow);
}

void TExtScanModel::AssignAll(bool AChecked) {
  for (TRow& row : FRows)
    if (!row.Deleted) SetMark(row, AChecked);
  if (FPublished > 0) emit dataChanged(index(0), index(FPublished - 1), {Qt::CheckStateRole});
}

void TExtScanModel::MarkDeleted(int ARow) {
  TRow& row = FRows.at(size_t(ARow));
  SetMark(row, false);
  row.Deleted = true;
}

// One reset rather than a removal per row: each removal from a long list
// costs time in proportion to the list.
void TExtScanModel::CompactDeleted() {
  beginResetModel();
  std::erase_if(FRows, [](const TRow& row) { return row.Deleted; });
  FPublished = FileCount();
  endResetModel();
}

int TExtScanModel::rowCount(const QModelIndex& AParent) const { return AParent.isValid() ? 0 : FPublished; }

QVariant TExtScanModel::data(const QModelIndex& AIndex, int ARole) const {
  if (!AIndex.isValid() || AIndex.row() >= FPublished) return {};
  const TRow& row = FRows[size_t(AIndex.row())];
  if (ARole == Qt::DisplayRole) return row.Item->FullFileName();
  if (ARole == Qt::CheckStateRole) return int(row.Checked ? Qt::Checked : Qt::Unchecked);
  return {};
}

bool TExtScanModel::setData(const QModelIndex& AIndex, const QVariant& AValue, int ARole) {
  if (!AIndex.isValid() || ARole != Qt::CheckStateRole) return false;
  SetChecked(AIndex.row(), Qt::CheckState(AValue.toInt()) != Qt::Unchecked);
  return true;
}

Qt::ItemFlags TExtScanModel::flags(const QModelIndex& AIndex) const {
  if (!AIndex.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
}
