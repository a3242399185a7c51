#pragma once

#include <QAbstractListModel>
#include <functional>
#include <vector>

class TZKRExtCleanerScanFileItem;

// The result list of the extension-files page: one checkable row per file
// record of the extension cleaner, in the order found. A row holds only the
// record's address (the record is the cleaner's) and a byte of marks, so a
// million rows stay small; rows added during a scan reach the view in
// batches (Publish).
class TExtScanModel : public QAbstractListModel {
 public:
  // Raised after a mark changed through the notifications.
  using TCheckedEvent = std::function<void(int ARow)>;
  TCheckedEvent OnChecked;

  explicit TExtScanModel(QObject* AParent = nullptr);

  void Clear();
  // Added unpublished and checked, without notifications: a scan adds
  // rows by the thousand and tells about them once, after Publish.
  void AppendFile(TZKRExtCleanerScanFileItem* AItem);
  void Publish();
  int FileCount() const { return int(FItems.size()); }
  TZKRExtCleanerScanFileItem* File(int ARow) const { return FItems.at(size_t(ARow)); }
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

  // Row by row, in two arrays: no padding between address and marks.
  std::vector<TZKRExtCleanerScanFileItem*> FItems;
  std::vector<quint8> FMarks;
  int FPublished = 0;
  int FCheckedCount = 0;
};
