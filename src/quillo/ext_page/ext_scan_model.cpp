/*
 * Keeps the results in two parallel vectors, handles and mark bytes, plus the number of rows the
 * view has been told of and a running count of checked rows. AppendFile grows the vectors
 * silently, Publish announces the untold tail as one insertion, and CompactDeleted drops the rows
 * MarkDeleted flagged in one reset. SetMark is where the checked count changes, which keeps it
 * equal to the number of checked marks.
 */
#include "quillo/ext_page/ext_scan_model.h"

#include <algorithm>


TExtScanModel::TExtScanModel(QObject* AParent) : QAbstractListModel(AParent) {}

void TExtScanModel::Clear() {
  beginResetModel();
  FHandles = {};
  FMarks = {};
  FPublished = 0;
  FCheckedCount = 0;
  endResetModel();
}

void TExtScanModel::AppendFile(TZKRExtScanRecords::Handle AHandle) {
  FHandles.push_back(AHandle);
  FMarks.push_back(kChecked);
  ++FCheckedCount;
}

void TExtScanModel::Publish() {
  const int total = FileCount();
  // Nothing added since the last call, so no empty insertion is announced.
  if (total <= FPublished) return;
  beginInsertRows({}, FPublished, total - 1);
  FPublished = total;
  endInsertRows();
}

void TExtScanModel::SetMark(quint8& AMarks, bool AChecked) {
  // An unchanged mark leaves the count alone: setting a checked row to true twice still counts it
  // once.
  if (bool(AMarks & kChecked) == AChecked) return;
  AMarks ^= kChecked;
  FCheckedCount += AChecked ? 1 : -1;
}

void TExtScanModel::SetChecked(int ARow, bool AChecked) {
  quint8& marks = FMarks.at(size_t(ARow));
  if ((marks & kDeleted) || bool(marks & kChecked) == AChecked) return;
  SetMark(marks, AChecked);
  // Unpublished rows are unknown to the view, so no signal is sent for them; the view reads their
  // marks once Publish inserts them.
  if (ARow < FPublished) emit dataChanged(index(ARow), index(ARow), {Qt::CheckStateRole});
  if (OnChecked) OnChecked(ARow);
}

void TExtScanModel::AssignAll(bool AChecked) {
  for (quint8& marks : FMarks)
    if (!(marks & kDeleted)) SetMark(marks, AChecked);
  if (FPublished > 0) emit dataChanged(index(0), index(FPublished - 1), {Qt::CheckStateRole});
}

void TExtScanModel::MarkDeleted(int ARow) {
  quint8& marks = FMarks.at(size_t(ARow));
  // Unchecked first so CheckedCount drops now; the deleted flag then makes SetChecked and
  // AssignAll skip the row until it is dropped.
  SetMark(marks, false);
  marks |= kDeleted;
}

// One reset rather than a removal per row: each removal from a long list
// costs time in proportion to the list.
void TExtScanModel::CompactDeleted() {
  beginResetModel();
  size_t kept = 0;
  for (size_t r = 0; r < FHandles.size(); ++r) {
    if (FMarks[r] & kDeleted) continue;
    FHandles[kept] = FHandles[r];
    FMarks[kept++] = FMarks[r];
  }
  FHandles.resize(kept);
  FMarks.resize(kept);
  FPublished = FileCount();
  endResetModel();
}

int TExtScanModel::rowCount(const QModelIndex& AParent) const { return AParent.isValid() ? 0 : FPublished; }

QVariant TExtScanModel::data(const QModelIndex& AIndex, int ARole) const {
  if (!AIndex.isValid() || AIndex.row() >= FPublished) return {};
  const size_t row = size_t(AIndex.row());
  if (ARole == Qt::DisplayRole) return File(AIndex.row())->FullFileName();
  if (ARole == Qt::CheckStateRole) return int(FMarks[row] & kChecked ? Qt::Checked : Qt::Unchecked);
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
