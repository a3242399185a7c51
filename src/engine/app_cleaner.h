#pragma once

#include "engine/app_categories.h"
#include "engine/app_folders.h"
#include "engine/base_cleaner.h"
#include "engine/cleaner_events.h"
#include "engine/scan_types.h"
#include "engine/temp_folder_rule.h"
#include "platform/file_entry.h"
#include "platform/trash.h"
#include "util/file_time.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace platform {
class FileDeleter;
class WalkEntry;
}

// Raised for every folder entered (AScanType 0, the folder's path ending with
// the separator, size 0, no time, attributes 0) and for every file or
// recycle-bin item found (its category bit, full path or display name, the
// low 32 bits of its size, its last-access time, its attribute bits).
using TZKRAppScanningEvent =
    std::function<void(quint32 AScanType, const QString& AFileName, quint32 dwFileSize,
                       const TFileTime* AFileTime, quint32 dwFileAttribute)>;

// Finds the temporary files that the system and common programs leave in
// well-known folders, one category at a time. It never deletes, except in
// no-guard mode, where each file found goes through the safe delete of the
// platform layer.
class TZKRAppCleaner : public TZKRBaseCleaner {
public:
  explicit TZKRAppCleaner(QObject* AOwner = nullptr);
  ~TZKRAppCleaner() override;

  qint32 DoScan(quint32 AScanTypes) override;
  qint32 DoNoGuard(quint32 AScanTypes) override;
  void StopScan() override;

  // One record per category 0 to 9, in id order, after a scan has started.
  int ScanSimpleResultsCount() const;
  TZKRScanSimpleResult* ScanSimpleResults(int index) const;

  bool IsRoughScan() const { return FIsRoughScan; }

  const TZKRAppScanningEvent& OnScanning() const { return FOnScanning; }
  void SetOnScanning(TZKRAppScanningEvent value) { FOnScanning = std::move(value); }
  const TZKRNotifyEvent& OnBeginScan() const { return FOnBeginScan; }
  void SetOnBeginScan(TZKRNotifyEvent value) { FOnBeginScan = std::move(value); }
  const TZKRNotifyEvent& OnEndScan() const { return FOnEndScan; }
  void SetOnEndScan(TZKRNotifyEvent value) { FOnEndScan = std::move(value); }

  // The entry being reported, valid only while OnScanning runs for a file or
  // a recycle-bin item (nullptr for a folder and outside the event): its full
  // 64-bit size and the identity that a later delete checks against.
  const platform::FileEntry* ScanningEntry() const { return FScanningEntry; }
  // The recycle-bin item being reported, valid only while OnScanning runs for
  // it: what emptying the bin later removes, item by item.
  const platform::TrashItem* ScanningTrashItem() const { return FScanningTrashItem; }

  // The folders a category reads on this system: the real folder behind the
  // configured one (resolved again when a scan starts), the trash folders for
  // the recycle bin, or none when this system has no such folder, it does not
  // exist, it would take in the whole home folder, or the category has no
  // scanner.
  QStringList CategoryFolders(quint32 AScanType) const;

  const TZKRAppFolders& Folders() const { return FFolders; }
  void SetFolders(TZKRAppFolders value);

  // Entries of the temporary folder touched within this many hours are kept
  // (24 unless set; 0 or less turns the age test off).
  qint32 TempMinAgeHours() const { return FTempMinAgeHours; }
  void SetTempMinAgeHours(qint32 value) { FTempMinAgeHours = value; }
  // Where "now" comes from for that test (tests move it).
  void SetClock(std::function<TFileTime()> clock);

  // Entries of the temporary folder that the last scan kept because they
  // were recent or the live state of a running system (a kept folder counts
  // once, its contents are not looked at).
  qint32 ScanKeptFilesCount() const { return FScanKeptFilesCount; }

protected:
  // One per category 0 to 9; 0, or 1 for the two categories without a scanner.
  virtual qint32 ScanTempFiles();
  virtual qint32 ScanInternetCache();
  virtual qint32 ScanRecycleBin();
  virtual qint32 ScanRecentDocuments();
  virtual qint32 ScanPrefetch();
  virtual qint32 ScanDownloadedProgramFiles();
  virtual qint32 ScanUpdateDownloads();
  virtual qint32 ScanOfficeSetupFiles();
  virtual qint32 ScanMediaPlayerFiles();
  virtual qint32 ScanFlashCookies();

private:
  struct FileFilter;
  qint32 RunScanners();
  void RebuildResults();
  QString CategoryFolder(quint32 AScanType) const;
  QString CategoryRoot(quint32 AScanType) const;
  // Whether a folder (real: its real path) is the current folder; a
  // temporary folder that is the current one is never scanned.
  bool IsCurrentFolder(const QString& folder, const QString& real) const;
  qint32 ScanCategoryFolder(quint32 AScanType);
  // record: the category's record, looked up once per folder walked.
  void ScanFolder(quint32 AScanType, TZKRScanSimpleResult* record, const QString& root,
                  const FileFilter& filter);
  // Counts a file or recycle-bin item into the totals and the record (when
  // there is one) and raises OnScanning for it.
  void CountAndReport(quint32 AScanType, TZKRScanSimpleResult* record, const QString& name,
                      const platform::FileEntry& entry);
  void ReportFile(quint32 AScanType, TZKRScanSimpleResult* record, const QString& path,
                  const platform::FileEntry& entry);
  void ReportFolder(const QString& path);
  // Whether the temporary-folder rule of the filter leaves the entry alone;
  // counts what it keeps.
  bool LeftByTempRule(const FileFilter& filter, const platform::WalkEntry& entry);
  TZKRScanSimpleResult* ResultOf(quint32 AScanType);

  std::vector<std::unique_ptr<TZKRScanSimpleResult>> FScanSimpleResults;
  bool FIsRoughScan = false;
  TZKRAppScanningEvent FOnScanning;
  TZKRNotifyEvent FOnBeginScan;
  TZKRNotifyEvent FOnEndScan;

  TZKRAppFolders FFolders;
  const platform::FileEntry* FScanningEntry = nullptr;
  const platform::TrashItem* FScanningTrashItem = nullptr;
  std::unique_ptr<platform::FileDeleter> FDeleter;  // no-guard mode, one per scan
  QString FPathBuffer;  // reused for every reported path
  qint32 FTempMinAgeHours = TZKRTempFolderRule::kDefaultMinAgeHours;
  std::function<TFileTime()> FClock;
  qint32 FScanKeptFilesCount = 0;
};
