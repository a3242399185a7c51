/*
 * Drives the application-files page. ReinitVT builds one category row per entry of kCategoryBits,
 * with its mark taken from the saved scan types. Scan runs the cleaner under the progress dialog,
 * and the cleaner's callbacks append each found file to the model, refreshing the view no more
 * often than kListRefreshMs. Clean empties the listed recycle-bin items first, then deletes the
 * checked files of each marked category in batches, marks their rows deleted and compacts them
 * while keeping open categories open. FVTLevel1CheckedCount follows checked file rows through the
 * model's checking events and, with the recycle-bin state, decides what OnCleanAllowed reports.
 */
#include "quillo/app_page/app_tab.h"

#include <array>

#include "config/app_configs.h"
#include "engine/app_categories.h"
#include "localisation/category_names.h"
#include "localisation/string_table.h"
#include "options/app_options.h"
#include "platform/trash.h"
#include "quillo/globals/global_objects.h"
#include "quillo/dialogs/progress_dialog.h"
#include "quillo/page_run/delete_batch.h"
#include "quillo/page_run/progress_run.h"
#include "quillo/page_run/scan_report.h"
#include "util/file_time.h"
#include "util/format_size.h"
#include "util/pump_messages.h"

namespace {

// The rows of the page, in order; the other categories have no row here.
constexpr std::array<quint32, 8> kCategoryBits = {
    AppCategoryBit(zacTempFiles),       AppCategoryBit(zacInternetCache),
    AppCategoryBit(zacRecycleBin),      AppCategoryBit(zacRecentDocuments),
    AppCategoryBit(zacPrefetch),        AppCategoryBit(zacDownloadedProgramFiles),
    AppCategoryBit(zacUpdateDownloads), AppCategoryBit(zacFlashCookies)};
// Recycle-bin rows get no check box; they are removed through FTrashItems rather than by path.
constexpr quint32 kRecycleBinBit = AppCategoryBit(zacRecycleBin);

const QString* CategoryNameVar(quint32 ABit) { return AppCategoryNameVar(AppCategoryId(ABit)); }

}  // namespace

TZKRForm_AppTab::TZKRForm_AppTab() {
  // Hooked once here, so every notified mark change updates the checked count and the Clean
  // button.
  FModel.OnChecking = [this](const QModelIndex& ARow, Qt::CheckState ANew) { ScanVT_OnChecking(ARow, ANew); };
  FModel.OnChecked = [this](const QModelIndex& ARow) { ScanVT_OnChecked(ARow); };
}

TZKRForm_AppTab::~TZKRForm_AppTab() { delete FProgressForm; }

void TZKRForm_AppTab::SetQuillo(TZKRAppCleaner* AValue) {
  FQuillo = AValue;
  if (!FQuillo) return;
  // The cleaner's extra callback arguments are ignored.
  FQuillo->SetOnBeginScan([this](QObject*) { CleanerBeginScan(); });
  FQuillo->SetOnScanning([this](quint32 AType, const QString& AName, quint32 ASize, const TFileTime*, quint32) {
    CleanerScanning(AType, AName, ASize);
  });
  FQuillo->SetOnEndScan([this](QObject*) { CleanerEndScan(); });
}

void TZKRForm_AppTab::SetScanVT(QTreeView* AValue) {
  FScanVT = AValue;
  if (FScanVT) FScanVT->setModel(&FModel);
}

void TZKRForm_AppTab::RefreshMultiLangs() {
  if (FProgressForm) FProgressForm->RefreshMultiLangs();
}

void TZKRForm_AppTab::ReinitVT() {
  if (!FScanVT) return;
  // ClearVT stores the current marks into the options before the rows go, and AddCategoryRow reads
  // them back, so this order keeps the selection.
  FRecycleBinNode = -1;
  ClearVT();
  // All file rows are gone, and the trash items are paired with those rows by position.
  FVTLevel1CheckedCount = 0;
  FTrashItems.clear();
  for (quint32 bit : kCategoryBits) AddCategoryRow(bit);
  FScanVT->viewport()->update();
  ReportCleanAllowed();
}

void TZKRForm_AppTab::ClearVT() {
  if (!FScanVT) return;
  StoreCheckedCategories();
  FModel.Clear();
}

// Only a fully checked category counts as selected.
void TZKRForm_AppTab::StoreCheckedCategories() {
  // With no rows, nothing is stored, so the saved selection is not overwritten with zero.
  if (FModel.CategoryCount() == 0) return;
  quint32 bits = 0;
  for (int i = 0; i < FModel.CategoryCount(); ++i)
    if (FModel.CategoryState(i) == Qt::Checked) bits |= FModel.CategoryBit(i);
  AppOptions->SetAppScanTypes(bits);
}

void TZKRForm_AppTab::AddCategoryRow(quint32 ABit) {
  const int row = FModel.AddCategory(ABit, CategoryNameVar(ABit), (AppOptions->AppScanTypes() & ABit) != 0);
  if (ABit == kRecycleBinBit) FRecycleBinNode = row;
}

void TZKRForm_AppTab::AssignMarks(const std::function<bool(quint32 ABit)>& AChecked) {
  // Uses AssignCategory, so no checking events are raised and only the viewport is repainted.
  for (int i = 0; i < FModel.CategoryCount(); ++i) FModel.AssignCategory(i, AChecked(FModel.CategoryBit(i)));
  if (FScanVT) FScanVT->viewport()->update();
}

void TZKRForm_AppTab::SelectAll() {
  AssignMarks([](quint32) { return true; });
}

void TZKRForm_AppTab::SelectNone() {
  AssignMarks([](quint32) { return false; });
}

void TZKRForm_AppTab::SelectRecommended() {
  AssignMarks([](quint32 ABit) { return (ABit & kRecommendedCategoryBits) != 0; });
}

void TZKRForm_AppTab::ScanVT_OnChecking(const QModelIndex& ARow, Qt::CheckState ANew) {
  // Only file rows are counted; a category change reaches here once per file through
  // SetFileCheckNotified.
  if (TAppScanModel::CategoryOf(ARow) < 0) return;
  const bool wasChecked = FModel.FileChecked(TAppScanModel::CategoryOf(ARow), ARow.row());
  if (wasChecked && ANew != Qt::Checked) --FVTLevel1CheckedCount;
  if (!wasChecked && ANew == Qt::Checked) ++FVTLevel1CheckedCount;
}

void TZKRForm_AppTab::ScanVT_OnChecked(const QModelIndex&) { ReportCleanAllowed(); }

void TZKRForm_AppTab::ReportCleanAllowed() {
  if (OnCleanAllowed) OnCleanAllowed(IsAllowClean());
}

bool TZKRForm_AppTab::IsAllowClean() const {
  if (FVTLevel1CheckedCount > 0) return true;
  // Recycle-bin rows have no check box and never enter the count, so a fully checked recycle-bin
  // category with listed rows also allows a clean.
  return FRecycleBinNode >= 0 && FModel.CategoryState(FRecycleBinNode) == Qt::Checked &&
         FModel.CategoryBit(FRecycleBinNode) == kRecycleBinBit && FModel.FileCount(FRecycleBinNode) > 0;
}

bool TZKRForm_AppTab::NeedEmptyRecycleBin() const {
  // Its state comes from Mark, since the category has no checkable files.
  return FScanVT && FRecycleBinNode >= 0 && FModel.CategoryState(FRecycleBinNode) == Qt::Checked;
}

void TZKRForm_AppTab::EmptyRecycleBin() {
  // Run on its own, this uses local progress counters.
  int visited = 0;
  bool deleted = false;
  EmptyTrashRows(visited, deleted);
  CompactKeepingExpanded();
  ReportCleanAllowed();
}

// Only the items the scan listed go; what the trash could not let go of
// keeps its row and is counted as left, with the files of the clean.
void TZKRForm_AppTab::EmptyTrashRows(int& ioVisited, bool& ioDeleted) {
  if (!FScanVT || FRecycleBinNode < 0 || !FQuillo) return;
  // report.removed is read by position, paired with FTrashItems and so with the category's rows.
  const platform::EmptyTrashReport report = platform::RemoveTrashItems(FTrashItems);
  FLeftFiles.AddTrashLeftovers(int(report.left.size()));
  qint64 leftSize = 0;
  int remaining = 0;
  for (int r = 0; r < FModel.FileCount(FRecycleBinNode); ++r) {
    const qint64 size = FModel.File(FRecycleBinNode, r).Size;
    ++ioVisited;
    // For example, removed = {true, false, true} marks rows 0 and 2 deleted; row 1 stays and its
    // size counts as left. Rows beyond removed.size() count as left.
    if (size_t(r) < report.removed.size() && report.removed[size_t(r)]) {
      ioDeleted = true;
      AddCleanedFile(*FQuillo, size);
      FModel.MarkDeleted(FRecycleBinNode, r);
    } else {
      leftSize += size;
      ++remaining;
    }
  }
  size_t next = 0;
  // Drops the items whose rows were marked deleted, keeping FTrashItems aligned with the rows that
  // remain after compaction; this reads one entry of removed per item.
  std::erase_if(FTrashItems, [&](const platform::TrashItem&) { return report.removed[next++]; });
  // The category text now shows only what remains.
  SetCategoryTotals(FRecycleBinNode, remaining, leftSize);
  ShowCleanProgress(ioVisited);
}

void TZKRForm_AppTab::Scan() {
  ReinitVT();
  const TScanReport report("app");
  RunProgressDialog(FProgressForm, ModalOwner(FScanVT), TfrmZKRProgress::kScan, FQuillo, [this] { ProgressStartScan(); },
                    StopScanOnCancel(FQuillo));
  qint64 rows = 0;
  // rowCount gives published rows; the final refresh at the end of the scan has published them
  // all.
  for (int c = 0; c < FModel.CategoryCount(); ++c) rows += FModel.rowCount(FModel.CategoryIndex(c));
  report.Finish(rows);
}

void TZKRForm_AppTab::ProgressStartScan() {
  if (FQuillo && AppConfigs) FQuillo->SetTempMinAgeHours(AppConfigs->TempMinAgeHours());
  // Scans the saved types, which ReinitVT has just refreshed from the marks.
  if (FQuillo) FQuillo->DoScan(AppOptions->AppScanTypes());
  // DoScan returns when the scan is done, and the dialog closes then.
  if (FProgressForm) FProgressForm->Close();
}

void TZKRForm_AppTab::CleanerBeginScan() {
  FLastRefresh.start();
  if (!FProgressForm) return;
  FProgressForm->Status().Reload();
  FProgressForm->SetPercentage(0);
  FProgressForm->RefreshStatus();
}

void TZKRForm_AppTab::CleanerScanning(quint32 AScanType, const QString& AFileName, quint32 ASize) {
  // Runs once per found file, so pumping here keeps the window responsive during the scan.
  PumpMessages();
  if (AScanType == 0 || !FScanVT) return;
  const int category = FModel.FindCategory(AScanType);
  if (category < 0) return;
  const platform::FileEntry* entry = FQuillo->ScanningEntry();
  // Items are pushed in the same order as the rows, so index r pairs them.
  if (AScanType == kRecycleBinBit && FQuillo->ScanningTrashItem())
    FTrashItems.push_back(*FQuillo->ScanningTrashItem());
  // The full size and the identity a delete checks against come with the
  // entry; the event carries only the low 32 bits of the size.
  FModel.AppendFile(category, AFileName, entry ? entry->size : qint64(ASize),
                    entry ? entry->Identity() : platform::FileIdentity{}, AScanType != kRecycleBinBit);
  // Checked through the notifications so the count rises; the row is unpublished, so the view is
  // not told.
  if (AScanType != kRecycleBinBit) FModel.SetFileCheckNotified(category, FModel.FileCount(category) - 1, true);
  // Refreshes at most once per kListRefreshMs, not once per file.
  if (FLastRefresh.elapsed() >= kListRefreshMs) RefreshScanView(AFileName);
}

// The category rows show the cleaner's running totals; the dialog the grand
// totals and the file in hand.
void TZKRForm_AppTab::RefreshScanView(const QString& AFileName) {
  FLastRefresh.restart();
  for (int i = 0; i < FQuillo->ScanSimpleResultsCount(); ++i) {
    const TZKRScanSimpleResult* result = FQuillo->ScanSimpleResults(i);
    const int category = FModel.FindCategory(result->ScanType);
    // Categories with nothing found and nothing listed keep their plain name.
    if (category < 0 || (result->FilesCount == 0 && FModel.FileCount(category) == 0)) continue;
    SetCategoryTotals(category, result->FilesCount, result->FileSize);
  }
  // Publish comes after the texts are set, so the same call sends the text changes.
  FModel.Publish();
  if (FProgressForm) ShowScanStatus(*FProgressForm, *FQuillo, AFileName);
}

void TZKRForm_AppTab::SetCategoryTotals(int ACategory, int AFiles, qint64 ASize) {
  // ForCount picks the singular or plural string; the arguments are the category name, the count
  // and the formatted size.
  FModel.CategoryText(ACategory).Reload(
      &ForCount(AFiles, STR_ZKRForm_3, STR_ZKRForm_3_One), {FormatArg::TextVariable(CategoryNameVar(FModel.CategoryBit(ACategory))),
                       FormatArg::Int(AFiles), FormatArg::Text(FormatSize(ASize))});
  FModel.CategoryTextChanged(ACategory);
}

void TZKRForm_AppTab::CleanerEndScan() {
  // The final refresh publishes every file still held back.
  RefreshScanView(QString());
  ReportCleanAllowed();
  if (FProgressForm) FProgressForm->EndProgress();
}

void TZKRForm_AppTab::Clean() {
  if (!FScanVT) return;
  // A fresh tally of leftovers for each clean.
  FLeftFiles = TLeftFiles();
  RunProgressDialog(FProgressForm, ModalOwner(FScanVT), TfrmZKRProgress::kClean, FQuillo, [this] { ProgressStartClean(); }, nullptr);
}

int TZKRForm_AppTab::CountFilesToClean() const {
  // Recycle-bin rows count in full, since they have no check box.
  int count = NeedEmptyRecycleBin() ? FModel.FileCount(FRecycleBinNode) : 0;
  for (int c = 0; c < FModel.CategoryCount(); ++c) {
    // Partially checked categories contribute only their checked files.
    if (FModel.CategoryState(c) == Qt::Unchecked || c == FRecycleBinNode) continue;
    for (int r = 0; r < FModel.FileCount(c); ++r)
      if (FModel.FileChecked(c, r)) ++count;
  }
  return count;
}

void TZKRForm_AppTab::ProgressStartClean() {
  if (!FScanVT) return;
  // Totals restart at zero; AddCleanedFile adds to them.
  FQuillo->SetCleanTotalFilesCount(0);
  FQuillo->SetCleanTotalFilesSize(0);
  FFilesToClean = CountFilesToClean();
  int visited = 0;
  bool deleted = false;
  // The trash goes first; the loop then skips the recycle-bin category by its bit.
  if (NeedEmptyRecycleBin()) EmptyTrashRows(visited, deleted);
  for (int c = 0; c < FModel.CategoryCount(); ++c) {
    if (FModel.CategoryState(c) != Qt::Unchecked && FModel.CategoryBit(c) != kRecycleBinBit)
      CleanCategory(c, visited, deleted);
  }
  CompactKeepingExpanded();
  ReportCleanAllowed();
  FinishClean(FProgressForm, FLeftFiles, deleted);
}

// The deleted rows leave the list in one step.
void TZKRForm_AppTab::CompactKeepingExpanded() {
  std::vector<bool> expanded;
  // The reset in CompactDeleted loses the view's expanded state, so it is saved by category
  // position and restored; categories are never dropped, so the positions still match.
  for (int c = 0; c < FModel.CategoryCount(); ++c) expanded.push_back(FScanVT->isExpanded(FModel.CategoryIndex(c)));
  FModel.CompactDeleted();
  for (int c = 0; c < FModel.CategoryCount(); ++c) FScanVT->setExpanded(FModel.CategoryIndex(c), expanded[size_t(c)]);
}

// A file the safe delete refuses keeps its row and counts as left over.
void TZKRForm_AppTab::CleanCategory(int ACategory, int& ioVisited, bool& ioDeleted) {
  qint64 leftSize = 0;
  int remaining = 0;
  // The batch calls this with each row's delete result.
  TDeleteBatch batch([&](int ARow, platform::DeleteResult AResult) {
    ++ioVisited;
    // Rows stay in place until compaction, so ARow is still the same file here.
    const qint64 size = FModel.File(ACategory, ARow).Size;
    if (AResult == platform::DeleteResult::Deleted) {
      ioDeleted = true;
      AddCleanedFile(*FQuillo, size);
      --FVTLevel1CheckedCount;  // a checked row leaves the list
      FModel.MarkDeleted(ACategory, ARow);
    } else {
      leftSize += size;
      ++remaining;
      FLeftFiles.Add(AResult);
    }
    ShowCleanProgress(ioVisited);
  });
  for (int r = 0; r < FModel.FileCount(ACategory); ++r) {
    const TAppScanModel::TFileRow file = FModel.File(ACategory, r);
    // Unchecked rows stay and count toward what is left.
    if (!file.Checked) {
      leftSize += file.Size;
      ++remaining;
      continue;
    }
    batch.Add(r, FModel.FilePath(ACategory, r), file.Identity);
  }
  // Any rows still pending are processed before the totals are written.
  batch.Flush();
  SetCategoryTotals(ACategory, remaining, leftSize);
}

void TZKRForm_AppTab::ShowCleanProgress(int AVisited) {
  // The global-scope operator selects the free function of the same name, not this method.
  if (FProgressForm) ::ShowCleanProgress(*FProgressForm, *FQuillo, AVisited, FFilesToClean, FLastRefresh);
}
