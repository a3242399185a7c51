#include "quillo/ext_page/ext_tab.h"

#include <QScopeGuard>

#include "engine/app_categories.h"
#include "engine/ext_cleaner.h"
#include "localisation/string_table.h"
#include "options/app_options.h"
#include "platform/delete_file.h"
#include "quillo/globals/global_objects.h"
#include "quillo/ext_page/opt_vt_editor.h"
#include "quillo/dialogs/progress_dialog.h"
#include "quillo/page_run/delete_batch.h"
#include "quillo/page_run/progress_run.h"
#include "quillo/page_run/scan_report.h"
#include "util/pump_messages.h"

namespace {

// Messages are pumped once every this many found files.
constexpr qint32 kPumpEvery = 30;

}  // namespace

TZKRForm_ExtTab::TZKRForm_ExtTab() {
  FScanModel.OnChecked = [this](int) { UpdateCleanControls(); };
  NewOptVTEditor();
}

// The editor's controls live on the list it edits: a new list, a new editor.
void TZKRForm_ExtTab::NewOptVTEditor() {
  FOptVTEditor = std::make_unique<TOptVTEditor>();
  FOptVTEditor->OnOpenSettings = [this] { OpenSettings(); };
  FOptVTEditor->OnCommitEdit = [this](bool AEndEdit) {
    if (AEndEdit)
      FinishEdit();
    else
      CommitEdit();
  };
  FOptVTEditor->OnEndEdit = [this] {
    // The focus goes back to the list, which commits the text.
    if (FOptVT) FOptVT->setFocus();
  };
  FOptVTEditor->OnMoveRow = [this](int ADelta) { MoveToRow(EditedRow() + ADelta); };
}

TZKRForm_ExtTab::~TZKRForm_ExtTab() { delete FProgressForm; }

void TZKRForm_ExtTab::SetQuillo(TZKRExtCleaner* AValue) {
  FQuillo = AValue;
  // The rows name records of the cleaner: another cleaner, other records.
  ClearScanVT();
  FScanModel.SetRecords(FQuillo ? &FQuillo->ScanFileRecords() : nullptr);
  if (!FQuillo) return;
  FQuillo->SetOnBeginScan([this](QObject*) { CleanerBeginScan(); });
  FQuillo->SetOnScanning([this](TZKRExtCleanerScanFileItem* AItem) { CleanerScanning(AItem); });
  FQuillo->SetOnEndScan([this](QObject*) { CleanerEndScan(); });
}

void TZKRForm_ExtTab::SetScanVT(TFlatListView* AValue) {
  FScanVT = AValue;
  if (FScanVT) FScanVT->setModel(&FScanModel);
}

void TZKRForm_ExtTab::RefreshMultiLangs() {
  FOptModel.TitlesChanged();
  if (FProgressForm) FProgressForm->RefreshMultiLangs();
}

void TZKRForm_ExtTab::ReinitScanVT() { ClearScanVT(); }

void TZKRForm_ExtTab::ClearScanVT() {
  if (FScanModel.FileCount() > 0) FScanModel.Clear();
}

void TZKRForm_ExtTab::SelectAll() {
  FScanModel.AssignAll(true);
  if (FScanVT) FScanVT->viewport()->update();
}

void TZKRForm_ExtTab::SelectNone() {
  FScanModel.AssignAll(false);
  if (FScanVT) FScanVT->viewport()->update();
}

void TZKRForm_ExtTab::UpdateCleanControls() {
  if (OnCleanAllowed) OnCleanAllowed(FScanVT && FScanModel.CheckedCount() > 0);
}

void TZKRForm_ExtTab::UpdateScanButton() {
  if (OnScanAllowed) OnScanAllowed(!FOptDirList.empty() && !FOptExtList.isEmpty());
}

void TZKRForm_ExtTab::Scan() {
  FinishEdit();
  ReinitScanVT();
  const auto updateAfterwards = qScopeGuard([this] { UpdateCleanControls(); });
  const TScanReport report("ext");
  RunProgressDialog(FProgressForm, ModalOwner(FScanVT), TfrmZKRProgress::kScan, FQuillo, [this] { ProgressStartScan(); },
                    StopScanOnCancel(FQuillo));
  report.Finish(FScanModel.rowCount());
}

void TZKRForm_ExtTab::ProgressStartScan() {
  if (!FQuillo) return;
  TZKRExtScanOption& options = *FQuillo->ScanOptions();
  options.SetFileAttribute(FOptFileAttr);
  options.SetIgnoreInDays(FOptIgnoreDays);
  options.ClearDirs();
  for (const TOptDir& dir : FOptDirList) options.AddDir(dir.Path, dir.IncludeSub);
  options.ClearExts();
  for (const QString& ext : FOptExtList) options.AddExt(ext);
  FQuillo->DoScan(AppCategoryBit(zacOtherFiles));
  if (FProgressForm) FProgressForm->Close();
}

void TZKRForm_ExtTab::CleanerBeginScan() {
  FLastRefresh.start();
  if (!FProgressForm) return;
  FProgressForm->Status().Reload(&STR_ZKRProgressForm_2);
  FProgressForm->SetPercentage(0);
  FProgressForm->RefreshStatus();
}

// Messages are pumped once every so many files found; the rows, the state
// of the Clean button and the status reach the screen at the list's refresh
// pace, never once per file.
void TZKRForm_ExtTab::CleanerScanning(TZKRExtCleanerScanFileItem* AItem) {
  // The record the event names has just joined the end of the list.
  FScanModel.AppendFile(FQuillo->ScanFileRecords().HandleAt(FQuillo->ScanFileItemsCount() - 1));
  if (++FScanningCounter <= kPumpEvery) return;
  FScanningCounter = 0;
  PumpMessages();
  if (FLastRefresh.elapsed() < kListRefreshMs) return;
  FLastRefresh.restart();
  PublishRows();
  if (FProgressForm) ShowScanStatus(*FProgressForm, *FQuillo, AItem->FullFileName());
}

void TZKRForm_ExtTab::PublishRows() {
  FScanModel.Publish();
  UpdateCleanControls();
}

void TZKRForm_ExtTab::CleanerEndScan() {
  PublishRows();
  if (!FProgressForm) return;
  ShowScanStatus(*FProgressForm, *FQuillo, QString());
  FProgressForm->EndProgress();
}

void TZKRForm_ExtTab::Clean() {
  FinishEdit();
  FLeftFiles = TLeftFiles();
  if (FQuillo) {
    FQuillo->SetCleanTotalFilesCount(0);
    FQuillo->SetCleanTotalFilesSize(0);
  }
  const auto updateAfterwards = qScopeGuard([this] { UpdateCleanControls(); });
  RunProgressDialog(FProgressForm, ModalOwner(FScanVT), TfrmZKRProgress::kClean, FQuillo, [this] { ProgressStartClean(); }, nullptr);
}

// A file the safe delete refuses keeps its row, stays checked and counts as
// left over; the records stay with the cleaner either way.
void TZKRForm_ExtTab::ProgressStartClean() {
  if (!FScanVT || !FQuillo) return;
  const int total = FScanModel.CheckedCount();
  int visited = 0;
  bool deleted = false;
  FLastRefresh.invalidate();
  TDeleteBatch batch([&](int ARow, platform::DeleteResult AResult) {
    ++visited;
    if (AResult == platform::DeleteResult::Deleted) {
      deleted = true;
      AddCleanedFile(*FQuillo, qint64(FScanModel.File(ARow)->FileSize()));
      FScanModel.MarkDeleted(ARow);
    } else {
      FLeftFiles.Add(AResult);
    }
    if (FProgressForm) ShowCleanProgress(*FProgressForm, *FQuillo, visited, total, FLastRefresh);
  });
  for (int r = 0; r < FScanModel.FileCount(); ++r) {
    if (!FScanModel.Checked(r)) continue;
    const TZKRExtCleanerScanFileItem* item = FScanModel.File(r);
    batch.Add(r, item->FullFileName(), item->Identity());
  }
  batch.Flush();
  FScanModel.CompactDeleted();
  FinishClean(FProgressForm, FLeftFiles, deleted);
}
