#pragma once

#include <QAbstractListModel>
#include <functional>
#include <vector>

#include "engine/ext_scan_records.h"

// The result list of the extension-files page: one checkable row per file
// record of the extension cleaner, in the order found. A row holds only the
// record's handle (the record is the cleaner's) and a byte of marks, so a
// million rows stay small; rows added during a scan reach the view in
// batches (Publish).
class TExtScanModel : public QAbstractListModel {
 public:
  // Raised after a mark changed through the notifications.
  using TCheckedEvent = std::function<void(int ARow)>;
  TCheckedEvent OnChecked;

  explicit TExtScanModel(QObject* AParent = nullptr);

  // The records the rows' handles name; Clear first when they change.
  void SetRecords(const TZKRExtScanRecords* ARecords) { FRecords = ARecords; }
  void Clear();
  // Added unpublished and checked, without notifications: a scan adds
  // rows by the thousand and tells about them once, after Publish.
  void AppendFile(TZKRExtScanRecords::Handle AHandle);
  void Publish();
  int FileCount() const { return int(FHandles.size()); }
  TZKRExtCleanerScanFileItem* File(int ARow) const { return FRecords->Resolve(FHandles.at(size_t(ARow))); }
  bool Checked(int ARow) const { return FMarks.at(size_t(ARow)) & kChecked; }
  int CheckedCount() const { return FCheckedCount; }
  // Through the notifications, as a click does.
  void SetChecked(int ARow, bool AChecked);
  // Every mark directly, without notifications.
  void AssignAll(bool AChecked);
  // Removal in one step after a clean: rows marked are dropped together.
  void MarkDeleted(int ARow);
  void CompactDeleted();

  int rowCount(const QModelIndex& AParent = {}) const override;
  QVariant data(const QModelIndex& AIndex, int ARole) const override;
  bool setData(const QModelIndex& AIndex, const QVariant& AValue, int ARole) override;
  Qt::ItemFlags flags(const QModelIndex& AIndex) const override;

 private:
  enum : quint8 { kChecked = 1, kDeleted = 2 };
  void SetMark(quint8& AMarks, bool AChecked);

  const TZKRExtScanRecords* FRecords = nullptr;
  // Row by row, in two arrays: no padding between handle and marks.
  std::vector<TZKRExtScanRecords::Handle> FHandles;
  std::vector<quint8> FMarks;
  int FPublished = 0;
  int FCheckedCount = 0;
};
