#include "cli/scan_runner.h"

#include "cli/stop_signal.h"
#include "cli/terminal_progress.h"

namespace {

CategoryResult& ResultFor(ScanReport& report, int id) {
  for (CategoryResult& category : report.categories)
    if (category.id == id) return category;
  report.categories.push_back({});
  report.categories.back().id = id;
  return report.categories.back();
}

}  // namespace

ScanRunner::ScanRunner(StopSignal& stop, TerminalProgress& progress) : stop_(stop), progress_(progress) {
  stop_.SetOnStop([this] {
    app_.StopScan();
    ext_.StopScan();
  });
}

ScanRunner::~ScanRunner() { stop_.SetOnStop({}); }

ScanReport ScanRunner::Run(const ScanSelection& selection, bool keepFiles) {
  ScanReport report;
  report.filesKept = keepFiles;
  // Each cleaner clears its stop flag when it starts, so a request that
  // arrived before must be looked at here.
  if (selection.appBits != 0 && !stop_.Requested()) RunAppScan(selection.appBits, keepFiles, report);
  if (selection.ext && !stop_.Requested()) RunExtScan(selection, report);
  report.stopped = stop_.Requested();
  progress_.Clear();
  return report;
}

void ScanRunner::RunAppScan(quint32 bits, bool keepFiles, ScanReport& report) {
  for (int id = 0; id < kAppCleanerCategoryCount; ++id)
    if (bits & AppCategoryBit(id)) ResultFor(report, id);

  std::vector<FoundFile>* kept[kAppCleanerCategoryCount] = {};
  if (keepFiles)
    for (CategoryResult& category : report.categories) kept[category.id] = &category.kept;

  app_.SetOnScanning([&](quint32 scanType, const QString& name, quint32, const TFileTime*, quint32) {
    progress_.Scanning(app_.ScanTotalFilesCount(), app_.ScanTotalFilesSize(),
                       [&name] { return name; });
    const int id = AppCategoryId(scanType);
    const platform::FileEntry* entry = app_.ScanningEntry();
    if (id < 0 || id >= kAppCleanerCategoryCount || !kept[id] || !entry) return;
    kept[id]->push_back({name, entry->size, entry->Identity()});
    if (const platform::TrashItem* item = app_.ScanningTrashItem()) report.trashItems.push_back(*item);
  });
  app_.DoScan(bits);
  app_.SetOnScanning({});
  report.kept = app_.ScanKeptFilesCount();

  for (int i = 0; i < app_.ScanSimpleResultsCount(); ++i) {
    const TZKRScanSimpleResult* result = app_.ScanSimpleResults(i);
    const int id = AppCategoryId(result->ScanType);
    if (!(bits & result->ScanType) || id < 0) continue;
    CategoryResult& category = ResultFor(report, id);
    category.files = result->FilesCount;
    category.bytes = result->FileSize;
  }
}

void ScanRunner::RunExtScan(const ScanSelection& selection, ScanReport& report) {
  FillScanOption(selection, *ext_.ScanOptions());
  // The records are the result; the event only feeds the progress line.
  if (progress_.Enabled()) {
    ext_.SetOnScanning([this](TZKRExtCleanerScanFileItem* item) {
      progress_.Scanning(ext_.ScanTotalFilesCount(), ext_.ScanTotalFilesSize(),
                         [item] { return item->FullFileName(); });
    });
  }
  ext_.DoScan(AppCategoryBit(zacOtherFiles));
  ext_.SetOnScanning({});

  CategoryResult& category = ResultFor(report, zacOtherFiles);
  category.files = ext_.ScanFileItemsCount();
  category.bytes = ext_.ScanTotalFilesSize();
  report.extCleaner = &ext_;
}
