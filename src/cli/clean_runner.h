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
  std::optional<platform::EmptyTrashReport> trash;  // when the recycle bin was emptied
  bool stopped = false;          // Ctrl-C ended the clean early

  // Files still on disk: everything left except what vanished by itself.
  qint64 FilesStillThere() const;
};

// Deletes what the scan found, the way the pages do: the recycle bin is
// emptied first when its category was scanned and listed something, then
// every file of the other categories goes through the safe delete of the
// platform layer, checked against the entry the scan saw. A file that
// cannot be deleted is recorded and the clean goes on.
CleanResult RunClean(const ScanReport& report, const platform::TrashScope& trashScope,
                     bool keepDeleted, StopSignal& stop, TerminalProgress& progress);
