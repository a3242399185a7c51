#include "cli/clean_runner.h"

#include "cli/stop_signal.h"
#include "cli/terminal_progress.h"
#include "engine/app_categories.h"
#include "platform/parallel_deleter.h"

#include <QSet>

namespace {

using platform::DeleteResult;

// A file can be listed by two categories (the temporary folder inside a
// scanned folder); the second visit must not report it as vanished.
bool CategoriesMayOverlap(const ScanReport& report) {
  int withFiles = 0;
  for (const CategoryResult& category : report.categories)
    if (category.id != zacRecycleBin && category.files > 0) ++withFiles;
  return withFiles > 1;
}

qint64 FilesToDelete(const ScanReport& report) {
  qint64 total = 0;
  for (const CategoryResult& category : report.categories)
    if (category.id != zacRecycleBin) total += category.files;
  return total;
}

class Cleaner {
public:
  Cleaner(const ScanReport& report, bool keepDeleted, StopSignal& stop, TerminalProgress& progress)
      : report_(report),
        keepDeleted_(keepDeleted),
        dedupe_(CategoriesMayOverlap(report)),
        total_(FilesToDelete(report)),
        stop_(stop),
        progress_(progress) {}

  void Run(CleanResult& result) {
    for (const CategoryResult& category : report_.categories) {
      if (category.id == zacRecycleBin) continue;
      ForEachFile(report_, category, [&](const FoundFile& file) {
        if (result.stopped) return;
        if (stop_.Requested()) {
          result.stopped = true;
          return;
        }
        Add(category.id, file, result);
      });
    }
    // A stop leaves the files gathered since the last run untouched.
    if (!result.stopped) Flush(result);
  }

private:
  struct Pending {
    int category = 0;
    qint64 size = 0;
  };

  void Add(int categoryId, const FoundFile& file, CleanResult& result) {
    if (dedupe_ && !FirstVisit(file.path)) {
      ++visited_;
      return;
    }
    requests_.push_back({file.path, file.identity});
    pending_.push_back({categoryId, file.size});
    if (requests_.size() >= kRun) Flush(result);
  }

  // Deletes the gathered files at once, then records them in scan order.
  void Flush(CleanResult& result) {
    deleter_.Delete(requests_, &outcomes_);
    for (size_t i = 0; i < requests_.size(); ++i) {
      ++visited_;
      const QString& path = requests_[i].path;
      if (outcomes_[i] == DeleteResult::Deleted) {
        ++result.deletedFiles;
        result.deletedBytes += pending_[i].size;
        if (keepDeleted_) result.deleted.push_back(path);
      } else {
        result.left.push_back({path, pending_[i].category, outcomes_[i]});
      }
    }
    progress_.Cleaning(visited_, total_, result.deletedBytes);
    requests_.clear();
    pending_.clear();
  }

  // Marks the path as handled; false when it already was.
  bool FirstVisit(const QString& path) {
    const qsizetype before = handled_.size();
    handled_.insert(path);
    return handled_.size() != before;
  }

  // Files deleted per run: enough folders to keep every thread busy in a
  // folder of its own, few enough that Ctrl-C and the progress line answer
  // at once.
  static constexpr size_t kRun = 4096;

  const ScanReport& report_;
  const bool keepDeleted_;
  const bool dedupe_;
  const qint64 total_;
  StopSignal& stop_;
  TerminalProgress& progress_;
  platform::ParallelDeleter deleter_;
  std::vector<platform::DeleteRequest> requests_;
  std::vector<Pending> pending_;
  std::vector<DeleteResult> outcomes_;
  QSet<QString> handled_;
  qint64 visited_ = 0;
};

// The listed items, and the deleted totals of those removed.
void EmptyListedTrash(const ScanReport& report, bool keepDeleted, CleanResult& result) {
  result.trash = platform::RemoveTrashItems(report.trashItems);
  for (size_t i = 0; i < report.trashItems.size(); ++i) {
    if (!result.trash->removed[i]) continue;
    ++result.deletedFiles;
    result.deletedBytes += report.trashItems[i].entry.size;
    if (keepDeleted) result.deleted.push_back(report.trashItems[i].filesPath);
  }
}

}  // namespace

qint64 CleanResult::FilesStillThere() const {
  qint64 count = 0;
  for (const LeftFile& file : left)
    if (file.reason != DeleteResult::Vanished) ++count;
  if (trash) count += qint64(trash->left.size());
  return count;
}

CleanResult RunClean(const ScanReport& report, bool keepDeleted, StopSignal& stop,
                     TerminalProgress& progress) {
  CleanResult result;
  if (!report.trashItems.empty() && !stop.Requested()) EmptyListedTrash(report, keepDeleted, result);
  Cleaner(report, keepDeleted, stop, progress).Run(result);
  progress.Clear();
  return result;
}
