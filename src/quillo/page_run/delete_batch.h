#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "platform/delete_file.h"

// A page's clean hands its ticked files to the safe delete a run at a time,
// on the GUI thread: the files of a run go to the kernel in rounds, with
// every check of the delete, and the windows are kept alive between runs.
// Each file's outcome comes back through the callback in the order the files
// were added, after the run that holds it. Flush() must end the clean: what
// is still gathered then is deleted there.
class TDeleteBatch {
 public:
  // A run is short enough that the windows answer at once between runs.
  static constexpr size_t kRun = 64;

  using TOutcome = std::function<void(int ARow, platform::DeleteResult AResult)>;

  explicit TDeleteBatch(TOutcome AOutcome);
  ~TDeleteBatch();
  TDeleteBatch(const TDeleteBatch&) = delete;
  TDeleteBatch& operator=(const TDeleteBatch&) = delete;

  // Deletes the run once it is full.
  void Add(int ARow, const QString& APath, const std::optional<platform::FileIdentity>& AIdentity);
  // Deletes what was added since the last run, after keeping the windows
  // alive once.
  void Flush();

 private:
  platform::FileDeleter FDeleter;
  std::vector<platform::DeleteRequest> FRequests;
  std::vector<int> FRows;
  std::vector<platform::DeleteResult> FResults;
  TOutcome FOutcome;
};
