#pragma once

#include <QAbstractListModel>
#include <functional>
#include <vector>

class TZKRExtCleanerScanFileItem;

// The result list of the extension-files page: one checkable row per file
// record of the extension cleaner, in the order found. A row holds only the
// record (owned by the cleaner) and its mark, so a million rows stay small;
// rows added during a scan reach the view in batches (Publish).
class TExtScanModel : public QAbstractListModel {
 public:
  // Raised after a mark changed through the notifications.
  using TCheckedEvent = std::function<void(int ARow)>;
  TCheckedEvent OnChecked;

  explicit TExtScanModel(QObject* AParent = nullptr);

  void Clear();
  // Added unpublished and checked, through the notifications.
  void AppendFile(TZKRExtCleanerScanFileItem* AItem);
  void Publish();
  int FileCount() const { return int(FRows.size()); }
  TZKRExtCleanerScanFileItem* File(int ARow) const { return FRows.at(size_t(ARow)).Item; }
  bool Checked(int ARow) const { return FRows.at(size_t(ARow)).Checked; }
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
  struct TRow {
    TZKRExtCleanerScanFileItem* Item = nullptr;
    bool Checked = false;
    bool Deleted = false;
  };
  void SetMark(TRow& ARow, bool AChecked);

  std::vector<TRow> FRows;
  int FPublished = 0;
  int FCheckedCount = 0;
};
