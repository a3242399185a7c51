#pragma once

#include <QAbstractItemModel>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "platform/file_entry.h"
#include "quillo/app_page/app_file_rows.h"
#include "util/dyn_string.h"

// The two-level check list of the application-files page: one row per
// category and, after a scan, one row per file under its category. Rows are
// compact records (TAppFileRecord) in chunked lists, with the folder texts
// shared and the names in a pool, so a million files cost a few dozen bytes
// each.
//
// A category with checkable files shows the combined mark of its files
// (checked, unchecked or partly); checking a category checks all its files.
// New files are kept back from the view until Publish(), so a scan does not
// pay for one view update per file.
class TAppScanModel : public QAbstractItemModel {
 public:
  // A file row as read back (FilePath() gives its path).
  struct TFileRow {
    quint32 Folder = 0;  // files of one folder share it
    qint64 Size = 0;
    platform::FileIdentity Identity;
    bool HasCheckBox = true;
    bool Checked = false;
    bool Deleted = false;  // removed from disk; dropped by CompactDeleted
  };

  // Raised for every user or programmatic change of a mark that notifies:
  // before (with the row and the new mark) and after.
  using TCheckingEvent = std::function<void(const QModelIndex& ARow, Qt::CheckState ANew)>;
  using TCheckedEvent = std::function<void(const QModelIndex& ARow)>;
  TCheckingEvent OnChecking;
  TCheckedEvent OnChecked;

  explicit TAppScanModel(QObject* AParent = nullptr);
  ~TAppScanModel() override;

  // Structure.
  void Clear();
  int AddCategory(quint32 ABit, const QString* AName, bool AChecked);
  int CategoryCount() const { return int(FCategories.size()); }
  quint32 CategoryBit(int ACategory) const;
  // The first category row of the bit, or -1.
  int FindCategory(quint32 ABit) const;
  TZunDynString& CategoryText(int ACategory);
  void CategoryTextChanged(int ACategory);
  // Files: added unpublished; ACheckBox false gives a row without a mark.
  void AppendFile(int ACategory, const QString& APath, qint64 ASize, const platform::FileIdentity& AIdentity,
                  bool ACheckBox);
  // Shows every file added since the last call.
  void Publish();
  int FileCount(int ACategory) const;
  TFileRow File(int ACategory, int ARow) const;
  QString FilePath(int ACategory, int ARow) const;
  // The row's file is gone: it no longer counts for its category's mark,
  // which stays as it was when no checkable file is left.
  void MarkDeleted(int ACategory, int ARow);
  // Drops the deleted rows.
  void CompactDeleted();

  // Marks.
  Qt::CheckState CategoryState(int ACategory) const;
  bool FileChecked(int ACategory, int ARow) const { return Record(ACategory, ARow).Checked; }
  // Through the notifications, as a click does.
  void SetCheckState(const QModelIndex& ARow, Qt::CheckState AState);
  // A file's mark through the notifications, without telling the view (for
  // rows not published yet).
  void SetFileCheckNotified(int ACategory, int ARow, bool AChecked);
  // Directly, without notifications: a category and all its files.
  void AssignCategory(int ACategory, bool AChecked);
  QModelIndex CategoryIndex(int ACategory) const { return index(ACategory, 0); }
  QModelIndex FileIndex(int ACategory, int ARow) const;
  // -1 for a category row.
  static int CategoryOf(const QModelIndex& ARow);

  // QAbstractItemModel
  QModelIndex index(int ARow, int AColumn, const QModelIndex& AParent = {}) const override;
  QModelIndex parent(const QModelIndex& AChild) const override;
  int rowCount(const QModelIndex& AParent = {}) const override;
  int columnCount(const QModelIndex& AParent = {}) const override;
  QVariant data(const QModelIndex& AIndex, int ARole) const override;
  bool setData(const QModelIndex& AIndex, const QVariant& AValue, int ARole) override;
  Qt::ItemFlags flags(const QModelIndex& AIndex) const override;

 private:
  struct TCategory;
  const TAppFileRecord& Record(int ACategory, int ARow) const;
  void SetFileChecked(TCategory& ACategory, TAppFileRecord& AFile, bool AChecked);
  void UpdateCategoryMark(TCategory& ACategory);

  std::vector<std::unique_ptr<TCategory>> FCategories;
  TAppFileTexts FTexts;
};
