#pragma once

#include "engine/base_cleaner.h"
#include "engine/cleaner_events.h"
#include "engine/ext_scan_items.h"
#include "engine/ext_scan_records.h"
#include "engine/ext_scan_option.h"
#include "engine/sort_direction.h"
#include "util/file_time.h"

#include <functional>
#include <memory>
#include <vector>

// Raised once per file record, right after the record joined the list.
using TZKRExtScanningEvent = std::function<void(TZKRExtCleanerScanFileItem* AScanItem)>;

// Searches the option's folders for files whose names end with one of the
// option's extension entries, filtered by attributes and age, and keeps one
// record per file found. It never deletes anything.
class TZKRExtCleaner : public TZKRBaseCleaner {
public:
  enum TSortType : int {
    stFileName = 0,
    stExt = 1,
    stFileAttribute = 2,
    stCreatedTime = 3,
    stModifiedTime = 4,
  };

  explicit TZKRExtCleaner(QObject* AOwner = nullptr);
  ~TZKRExtCleaner() override;

  // The bits are ignored.
  qint32 DoScan(quint32 AScanTypes) override;
  qint32 DoNoGuard(quint32 AScanTypes) override;
  void StopScan() override;

  // True when the record was in the list; it is then removed and freed.
  bool DeleteScanItem(TZKRExtCleanerScanFileItem* AItem);
  // Frees every file record; the folder records stay.
  void ClearScanItem();

  void SortByFileName();
  void SortByExt();
  void SortByFileAttribute();
  void SortByModifiedTime();
  void SortByCreatedTime();

  TSortType SortType() const { return FSortType; }
  void SetSortType(TSortType value);
  TZunSortDirection SortDirection() const { return FSortDirection; }
  void SetSortDirection(TZunSortDirection value);
  bool Sorted() const { return FSorted; }
  void SetSorted(bool value);

  TZKRExtScanOption* ScanOptions() const { return FScanOptions.get(); }
  int ScanFileItemsCount() const { return FScanFileItems.Count(); }
  int ScanPathItemsCount() const { return int(FScanPathItems.size()); }
  // nullptr outside the list.
  TZKRExtCleanerScanFileItem* ScanFileItems(int index) const;
  TZKRExtCleanerScanPathItem* ScanPathItems(int index) const;
  // The records themselves, for holders of their handles.
  const TZKRExtScanRecords& ScanFileRecords() const { return FScanFileItems; }

  const TZKRExtScanningEvent& OnScanning() const { return FOnScanning; }
  void SetOnScanning(TZKRExtScanningEvent value) { FOnScanning = std::move(value); }
  const TZKRNotifyEvent& OnBeginScan() const { return FOnBeginScan; }
  void SetOnBeginScan(TZKRNotifyEvent value) { FOnBeginScan = std::move(value); }
  const TZKRNotifyEvent& OnEndScan() const { return FOnEndScan; }
  void SetOnEndScan(TZKRNotifyEvent value) { FOnEndScan = std::move(value); }

  // "Now" for the age filter; the system clock by default.
  void SetClock(std::function<TFileTime()> clock);

private:
  struct ScanState;
  qint32 ScanAll();
  void ScanRoot(ScanState& state, int dirIndex);
  TZKRExtCleanerScanPathItem* AddPathItem(QString path, quint64 device);
  TZKRExtCleanerScanFileItem* AddFileItem(const TZKRExtCleanerScanPathItem& folder,
                                          const platform::FileEntry& data, int ext, QByteArrayView name);
  void Sort();
  void SortByNames(bool ascending);
  void SortBy(TSortType key);

  TZKRExtScanRecords FScanFileItems;
  TZKRExtScanShared FScanShared;  // what the last scan's records share
  std::vector<std::unique_ptr<TZKRExtCleanerScanPathItem>> FScanPathItems;
  bool FSorted = false;
  TSortType FSortType = stFileName;
  TZunSortDirection FSortDirection = zsdINC;
  std::unique_ptr<TZKRExtScanOption> FScanOptions;
  TZKRExtScanningEvent FOnScanning;
  TZKRNotifyEvent FOnBeginScan;
  TZKRNotifyEvent FOnEndScan;
  std::function<TFileTime()> FClock;
};
