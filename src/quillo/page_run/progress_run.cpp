/*
 * Helpers shared by the page runs: RunProgressDialog owns the dialog's life and marks the work
 * running, and the other functions fill the dialog's status and left-files lines from the
 * cleaner's totals during and after a scan or clean.
 */
#include "quillo/page_run/progress_run.h"

#include "engine/base_cleaner.h"
#include "localisation/string_table.h"
#include "options/app_options.h"
#include "quillo/globals/global_objects.h"
#include "quillo/page_run/left_files.h"
#include "quillo/page_run/page_work.h"
#include "util/file_time.h"
#include "util/format_size.h"
#include "widgets/windows/do_modal.h"

#include <QScopeGuard>
#include <QWidget>

QWidget* ModalOwner(QWidget* APageControl) { return APageControl ? APageControl->window() : nullptr; }

void RunProgressDialog(TfrmZKRProgress*& ioForm, QWidget* AOwner, quint32 ACommand, TZKRBaseCleaner* ACleaner,
                       std::function<void()> AStart, TfrmZKRProgress::TVarBooleanEvent ACancel) {
  // One page work at a time: a second one would run inside the first.
  if (TPageWork::IsRunning()) return;
  // An existing dialog is reused, and its command, handlers and cleaner are set anew for each run.
  if (!ioForm) ioForm = new TfrmZKRProgress;
  ioForm->SetCommand(ACommand);
  ioForm->OnStart = [AStart = std::move(AStart)](QObject*) { AStart(); };
  ioForm->OnCancel = std::move(ACancel);
  ioForm->SetQuillo(ACleaner);
  // This guard is declared before the work mark, so on any exit the mark is dropped and its queued
  // callbacks are posted first; only then is the dialog freed and the caller's pointer nulled.
  const auto freeAfterwards = qScopeGuard([&ioForm] {
    delete ioForm;
    ioForm = nullptr;
  });
  const TPageWork work(ioForm);
  ShowModalChild(ioForm, AOwner, true);
}

TfrmZKRProgress::TVarBooleanEvent StopScanOnCancel(TZKRBaseCleaner* ACleaner) {
  return [ACleaner](QObject*, bool& AAllow) {
    if (ACleaner) ACleaner->StopScan();
    // Refusing the close keeps the dialog up until the scan has ended.
    AAllow = false;
  };
}

void ShowScanStatus(TfrmZKRProgress& AForm, const TZKRBaseCleaner& ACleaner, const QString& AFileName) {
  const qint32 count = ACleaner.ScanTotalFilesCount();
  std::vector<FormatArg> args = {FormatArg::Int(count), FormatArg::Text(FormatSize(ACleaner.ScanTotalFilesSize()))};
  // A null name selects the totals-only form; an empty but non-null name still takes the form with
  // a file name.
  if (AFileName.isNull()) {
    AForm.Status().Reload(&ForCount(count, STR_ZKRForm_5, STR_ZKRForm_5_One), args);
  } else {
    args.push_back(FormatArg::Text(AFileName));
    AForm.Status().Reload(&ForCount(count, STR_ZKRForm_4, STR_ZKRForm_4_One), args);
  }
  AForm.RefreshStatus();
}

void ShowCleanProgress(TfrmZKRProgress& AForm, const TZKRBaseCleaner& ACleaner, int AVisited, int ATotal,
                       QElapsedTimer& ioLastRefresh) {
  // The percentage is an integer capped at 99: 150 of 200 visited gives 75, and 200 of 200 still
  // gives 99. The 64-bit product keeps large counts from overflowing.
  if (ATotal > 0) AForm.SetPercentage(qMin(99, int(qint64(AVisited) * 100 / ATotal)));
  // The first call, with a timer not yet started, always refreshes; later calls refresh only once
  // kListRefreshMs has passed.
  if (ioLastRefresh.isValid() && ioLastRefresh.elapsed() < kListRefreshMs) return;
  ioLastRefresh.start();
  const qint32 count = ACleaner.CleanTotalFilesCount();
  AForm.Status().Reload(&ForCount(count, STR_ZKRForm_2, STR_ZKRForm_2_One),
                        {FormatArg::Int(count), FormatArg::Text(FormatSize(ACleaner.CleanTotalFilesSize()))});
  AForm.RefreshStatus();
}

void ShowLeftFiles(TfrmZKRProgress& AForm, const TLeftFiles& ALeft) {
  if (ALeft.Count() == 0) return;
  AForm.LeftFiles().Reload(&ForCount(ALeft.Count(), STR_ZKRProgressForm_4, STR_ZKRProgressForm_4_One),
                           {FormatArg::Int(ALeft.Count()), FormatArg::Text(ALeft.Reasons())});
}

void AddCleanedFile(TZKRBaseCleaner& ACleaner, qint64 ASize) {
  ACleaner.SetCleanTotalFilesCount(ACleaner.CleanTotalFilesCount() + 1);
  ACleaner.SetCleanTotalFilesSize(ACleaner.CleanTotalFilesSize() + ASize);
}

void FinishClean(TfrmZKRProgress* AForm, const TLeftFiles& ALeft, bool ADeleted) {
  // The time is stored even when the dialog is already gone.
  if (ADeleted && AppOptions) AppOptions->SetLastCleanTime(CurrentUtcFileTime());
  if (!AForm) return;
  ShowLeftFiles(*AForm, ALeft);
  AForm->EndProgress();
}
