#pragma once

#include "cli/scan_report.h"
#include "platform/delete_file.h"
#include "platform/trash.h"

#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

class StopSignal;
class TerminalProgress;

struct LeftFile {
  QString path;
  int category = 0;
  platform::DeleteResult reason = platform::DeleteResult::Failed;
};

struct CleanResult {
  qint64 deletedFiles = 0;
  qint64 deletedBytes = 0;
  std::vector<QString> deleted;  // only when asked to keep them
  std::vector<LeftFile> left;    // every file that was not deleted, with the reason
  std::optional<platform::EmptyTrashReport> trash;  // when recycle-bin items were listed
  bool stopped = false;          // Ctrl-C ended the clean early

  // Files still on disk: everything left except what vanished by itself.
  qint64 FilesStillThere() const;
};

// Deletes what the scan found, the way the pages do: first the recycle-bin
// items the scan listed (each only while it is still the item listed; one
// trashed since stays), then every file of the other categories through the
// safe delete of the platform layer, checked against the entry the scan saw.
// The removed items count as deleted files with their listed sizes. A file
// that cannot be deleted is recorded and the clean goes on.
CleanResult RunClean(const ScanReport& report, bool keepDeleted, StopSignal& stop,
                     TerminalProgress& progress);
