/*
 * Pairs each added request with its row, deletes them in runs of kRun after pumping pending
 * events, and reports the results row by row in the order the files were added.
 */
#include "quillo/page_run/delete_batch.h"

#include "util/pump_messages.h"

TDeleteBatch::TDeleteBatch(TOutcome AOutcome) : FOutcome(std::move(AOutcome)) {
  FRequests.reserve(kRun);
  FRows.reserve(kRun);
}

TDeleteBatch::~TDeleteBatch() = default;

void TDeleteBatch::Add(int ARow, const QString& APath, const std::optional<platform::FileIdentity>& AIdentity) {
  FRequests.push_back({APath, AIdentity});
  FRows.push_back(ARow);
  if (FRequests.size() >= kRun) Flush();
}

void TDeleteBatch::Flush() {
  if (FRequests.empty()) return;
  PumpMessages();
  // Every slot starts as Failed, so a result the deleter leaves unset is reported as a failure.
  FResults.assign(FRequests.size(), platform::DeleteResult::Failed);
  FDeleter.DeleteRun(FRequests.data(), FRequests.size(), FResults.data());
  for (size_t i = 0; i < FRows.size(); ++i) FOutcome(FRows[i], FResults[i]);
  FRequests.clear();
  FRows.clear();
}
