#pragma once

#include "engine/ext_scan_items.h"

#include <QByteArrayView>

#include <memory>
#include <vector>

// The extension cleaner's file records. Each record is made in place in a
// large block, its name's bytes right behind it, and never moves; nothing is
// allocated per file. The list order is a vector of 32-bit handles (a
// record's place in the blocks, in 8-byte units); sorting and removal
// rearrange it and leave the records where they are. Space is given back
// only by Clear.
class TZKRExtScanRecords {
public:
  using Handle = quint32;

  TZKRExtScanRecords();
  ~TZKRExtScanRecords();
  TZKRExtScanRecords(const TZKRExtScanRecords&) = delete;
  TZKRExtScanRecords& operator=(const TZKRExtScanRecords&) = delete;

  // A new record named name (at most 255 bytes), last in the list; the
  // caller fills in the rest.
  TZKRExtCleanerScanFileItem* Add(QByteArrayView name);
  int Count() const { return int(FOrder.size()); }
  // nullptr outside the list.
  TZKRExtCleanerScanFileItem* At(int index) const;
  // The handle of the record at index, which must be in the list.
  Handle HandleAt(int index) const { return FOrder.at(size_t(index)); }
  // True when the record was in the list; it then leaves the list.
  bool Remove(const TZKRExtCleanerScanFileItem* record);
  void Clear();
  // The list, for sorting: Resolve turns a handle into its record.
  std::vector<Handle>& Order() { return FOrder; }
  TZKRExtCleanerScanFileItem* Resolve(Handle handle) const;

private:
  std::vector<std::unique_ptr<quint64[]>> FBlocks;
  size_t FBlockUsed = 0;  // 8-byte units used in the last block
  std::vector<Handle> FOrder;
};
