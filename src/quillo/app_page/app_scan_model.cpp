/*
 * Implements the two-level tree model: top rows are the categories in FCategories, child rows are
 * the records in each category's Files, and the texts live in FTexts. An index's internal id is 0
 * for a category row and category + 1 for a file row, and this is how parent, rowCount, data and
 * flags tell the two levels apart. Files are appended unseen and appear only when Publish raises
 * Published to the file count. CompactDeleted drops deleted rows under a model reset. Each
 * category counts its checkable and checked files, so its mark is worked out without walking the
 * files.
 */
#include "quillo/app_page/app_scan_model.h"

#include <algorithm>

struct TAppScanModel::TCategory {
  quint32 Bit = 0;
  TZunDynString Text;
  bool Mark = false;  // the category's own mark while it has no checkable files
  // Rows stay where they are put: a list that grows to a million rows never
  // moves the ones it has.
  TAppFileRecords Files;
  // The first Published entries of Files are the rows the view knows; rowCount reports this value,
  // not Files.size().
  int Published = 0;
  // Files with a check box that are not marked deleted; CategoryState compares Checked with this.
  int Checkable = 0;
  int Checked = 0;
  // Requests one dataChanged for the category row at the next Publish.
  bool TextChanged = false;
};

TAppScanModel::TAppScanModel(QObject* AParent) : QAbstractItemModel(AParent) {}

TAppScanModel::~TAppScanModel() = default;

void TAppScanModel::Clear() {
  // Both stores are cleared inside one reset, because records hold indices into FTexts.
  beginResetModel();
  FCategories.clear();
  FTexts.Clear();
  endResetModel();
}

int TAppScanModel::AddCategory(quint32 ABit, const QString* AName, bool AChecked) {
  // A new category always goes at the end, so its row is the old count.
  const int row = CategoryCount();
  beginInsertRows({}, row, row);
  auto category = std::make_unique<TCategory>();
  category->Bit = ABit;
  category->Text.Reload(AName);
  category->Mark = AChecked;
  FCategories.push_back(std::move(category));
  endInsertRows();
  return row;
}

quint32 TAppScanModel::CategoryBit(int ACategory) const { return FCategories.at(size_t(ACategory))->Bit; }

int TAppScanModel::FindCategory(quint32 ABit) const {
  // Returns the first match, so a later category with the same bit is never found.
  for (int i = 0; i < CategoryCount(); ++i)
    if (FCategories[size_t(i)]->Bit == ABit) return i;
  return -1;
}

TZunDynString& TAppScanModel::CategoryText(int ACategory) { return FCategories.at(size_t(ACategory))->Text; }

void TAppScanModel::CategoryTextChanged(int ACategory) { FCategories.at(size_t(ACategory))->TextChanged = true; }

void TAppScanModel::AppendFile(int ACategory, const QString& APath, qint64 ASize,
                               const platform::FileIdentity& AIdentity, bool ACheckBox) {
  TCategory& category = *FCategories.at(size_t(ACategory));
  category.Files.push_back(FTexts.Make(APath, ASize, AIdentity, ACheckBox));
  // A new file starts unchecked, so it can change the mark: with 2 of 2 files checked, a third
  // checkable file makes Mark false.
  if (ACheckBox) {
    ++category.Checkable;
    UpdateCategoryMark(category);
  }
}

void TAppScanModel::Publish() {
  for (int i = 0; i < CategoryCount(); ++i) {
    TCategory& category = *FCategories[size_t(i)];
    const int total = int(category.Files.size());
    // For example, with Published at 10 and 15 files, rows 10 to 14 are inserted under the
    // category.
    if (total > category.Published) {
      beginInsertRows(CategoryIndex(i), category.Published, total - 1);
      category.Published = total;
      endInsertRows();
      // The category row is repainted as well, because its file count changed.
      category.TextChanged = true;
    }
    if (category.TextChanged) {
      category.TextChanged = false;
      emit dataChanged(CategoryIndex(i), CategoryIndex(i));
    }
  }
}

int TAppScanModel::FileCount(int ACategory) const { return int(FCategories.at(size_t(ACategory))->Files.size()); }

const TAppFileRecord& TAppScanModel::Record(int ACategory, int ARow) const {
  return FCategories.at(size_t(ACategory))->Files.at(size_t(ARow));
}

TAppScanModel::TFileRow TAppScanModel::File(int ACategory, int ARow) const {
  const TAppFileRecord& record = Record(ACategory, ARow);
  return {record.Folder, record.Size, FTexts.Identity(record), record.HasCheckBox, record.Checked, record.Deleted};
}

QString TAppScanModel::FilePath(int ACategory, int ARow) const { return FTexts.Path(Record(ACategory, ARow)); }

void TAppScanModel::MarkDeleted(int ACategory, int ARow) {
  TCategory& category = *FCategories.at(size_t(ACategory));
  TAppFileRecord& row = category.Files.at(size_t(ARow));
  // A second call does nothing, so the counts are never decremented twice.
  if (row.Deleted) return;
  if (row.HasCheckBox) {
    --category.Checkable;
    if (row.Checked) --category.Checked;
  }
  // The row stays in Files and in the view until CompactDeleted; Published does not change.
  row.Deleted = true;
}

// One reset instead of a removal per row: removing rows one by one from a
// long list costs time in proportion to the list for each row.
void TAppScanModel::CompactDeleted() {
  // All model indices are invalid after the reset.
  beginResetModel();
  std::vector<TAppFileRecords*> lists;
  for (auto& category : FCategories) lists.push_back(&category->Files);
  FTexts.Compact(lists);
  // After compaction every row left is published, including rows appended since the last Publish.
  for (auto& category : FCategories) category->Published = int(category->Files.size());
  endResetModel();
}

Qt::CheckState TAppScanModel::CategoryState(int ACategory) const {
  const TCategory& category = *FCategories.at(size_t(ACategory));
  // With no checkable files the stored Mark decides, for example for the recycle-bin rows, which
  // have no check box.
  if (category.Checkable == 0) return category.Mark ? Qt::Checked : Qt::Unchecked;
  if (category.Checked == 0) return Qt::Unchecked;
  // For example, 3 checked of 5 checkable gives PartiallyChecked.
  return category.Checked == category.Checkable ? Qt::Checked : Qt::PartiallyChecked;
}

// A category that loses its last checkable file keeps the mark it showed.
void TAppScanModel::UpdateCategoryMark(TCategory& ACategory) {
  // Mark follows the counts only while there are checkable files; at zero it keeps its last value.
  if (ACategory.Checkable > 0) ACategory.Mark = ACategory.Checked == ACategory.Checkable;
}

void TAppScanModel::SetFileChecked(TCategory& ACategory, TAppFileRecord& AFile, bool AChecked) {
  // Only a real change of a countable file reaches the counters, so Checked never drifts from the
  // files' flags.
  if (!AFile.HasCheckBox || AFile.Deleted || AFile.Checked == AChecked) return;
  AFile.Checked = AChecked;
  ACategory.Checked += AChecked ? 1 : -1;
  UpdateCategoryMark(ACategory);
}

void TAppScanModel::SetFileCheckNotified(int ACategory, int ARow, bool AChecked) {
  TCategory& category = *FCategories[size_t(ACategory)];
  TAppFileRecord& file = category.Files[size_t(ARow)];
  // This is the same test as in SetFileChecked, so OnChecking is raised only when the mark will
  // really change.
  if (!file.HasCheckBox || file.Deleted || file.Checked == AChecked) return;
  const QModelIndex row = FileIndex(ACategory, ARow);
  if (OnChecking) OnChecking(row, AChecked ? Qt::Checked : Qt::Unchecked);
  SetFileChecked(category, file, AChecked);
  if (OnChecked) OnChecked(row);
}

void TAppScanModel::SetCheckState(const QModelIndex& ARow, Qt::CheckState AState) {
  // PartiallyChecked counts as checked.
  const bool checked = AState != Qt::Unchecked;
  const int categoryRow = CategoryOf(ARow);
  if (categoryRow >= 0) {
    SetFileCheckNotified(categoryRow, ARow.row(), checked);
    const QModelIndex category = CategoryIndex(categoryRow);
    emit dataChanged(ARow, ARow, {Qt::CheckStateRole});
    emit dataChanged(category, category, {Qt::CheckStateRole});
    return;
  }
  // A category row: Mark is set first, so a category without checkable files still changes its
  // state.
  TCategory& category = *FCategories.at(size_t(ARow.row()));
  if (OnChecking) OnChecking(ARow, AState);
  category.Mark = checked;
  // Every file goes through the notifications, unpublished ones included; the view is told once
  // afterwards.
  for (int i = 0; i < int(category.Files.size()); ++i) SetFileCheckNotified(ARow.row(), i, checked);
  if (OnChecked) OnChecked(ARow);
  emit dataChanged(ARow, ARow, {Qt::CheckStateRole});
  // Only the published rows exist for the view, so the range stops at Published - 1.
  if (category.Published > 0)
    emit dataChanged(index(0, 0, ARow), index(category.Published - 1, 0, ARow), {Qt::CheckStateRole});
}

void TAppScanModel::AssignCategory(int ACategory, bool AChecked) {
  TCategory& category = *FCategories.at(size_t(ACategory));
  category.Mark = AChecked;
  // No OnChecking or OnChecked is raised and no dataChanged is emitted; the caller repaints.
  for (TAppFileRecord& file : category.Files) SetFileChecked(category, file, AChecked);
}

QModelIndex TAppScanModel::FileIndex(int ACategory, int ARow) const {
  // Adding 1 keeps id 0 free for category rows.
  return createIndex(ARow, 0, quintptr(ACategory) + 1);
}

// A category row has id 0 and gives -1.
int TAppScanModel::CategoryOf(const QModelIndex& ARow) { return int(ARow.internalId()) - 1; }

QModelIndex TAppScanModel::index(int ARow, int AColumn, const QModelIndex& AParent) const {
  // The check against rowCount also rejects file rows beyond Published.
  if (AColumn != 0 || ARow < 0 || ARow >= rowCount(AParent)) return {};
  if (!AParent.isValid()) return createIndex(ARow, 0, quintptr(0));
  return FileIndex(AParent.row(), ARow);
}

QModelIndex TAppScanModel::parent(const QModelIndex& AChild) const {
  const int category = AChild.isValid() ? CategoryOf(AChild) : -1;
  return category < 0 ? QModelIndex() : CategoryIndex(category);
}

int TAppScanModel::rowCount(const QModelIndex& AParent) const {
  if (!AParent.isValid()) return CategoryCount();
  // File rows have no children.
  if (CategoryOf(AParent) >= 0 || AParent.column() != 0) return 0;
  return FCategories[size_t(AParent.row())]->Published;
}

int TAppScanModel::columnCount(const QModelIndex&) const { return 1; }

QVariant TAppScanModel::data(const QModelIndex& AIndex, int ARole) const {
  if (!AIndex.isValid()) return {};
  const int category = CategoryOf(AIndex);
  if (category < 0) {
    if (ARole == Qt::DisplayRole) return FCategories[size_t(AIndex.row())]->Text.Value();
    if (ARole == Qt::CheckStateRole) return int(CategoryState(AIndex.row()));
    return {};
  }
  const TAppFileRecord& file = Record(category, AIndex.row());
  if (ARole == Qt::DisplayRole) return FTexts.Path(file);
  // A row without a check box returns nothing for CheckStateRole, so the view draws no box.
  if (ARole == Qt::CheckStateRole && file.HasCheckBox) return int(file.Checked ? Qt::Checked : Qt::Unchecked);
  return {};
}

bool TAppScanModel::setData(const QModelIndex& AIndex, const QVariant& AValue, int ARole) {
  if (!AIndex.isValid() || ARole != Qt::CheckStateRole) return false;
  SetCheckState(AIndex, Qt::CheckState(AValue.toInt()));
  return true;
}

Qt::ItemFlags TAppScanModel::flags(const QModelIndex& AIndex) const {
  if (!AIndex.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  const int category = CategoryOf(AIndex);
  // Category rows are always checkable.
  if (category < 0 || Record(category, AIndex.row()).HasCheckBox) flags |= Qt::ItemIsUserCheckable;
  return flags;
}
