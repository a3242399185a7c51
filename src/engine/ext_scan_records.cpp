#include "engine/ext_scan_records.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

constexpr int kUnitBits = 15;
constexpr size_t kUnitsPerBlock = size_t(1) << kUnitBits;  // 256 KiB blocks
constexpr size_t kRecordUnits = sizeof(TZKRExtCleanerScanFileItem) / 8;

static_assert(sizeof(TZKRExtCleanerScanFileItem) % 8 == 0 && alignof(TZKRExtCleanerScanFileItem) <= 8);

}  // namespace

TZKRExtScanRecords::TZKRExtScanRecords() = default;
TZKRExtScanRecords::~TZKRExtScanRecords() = default;

TZKRExtCleanerScanFileItem* TZKRExtScanRecords::Add(QByteArrayView name) {
  const size_t length = std::min(size_t(name.size()), size_t(255));
  const size_t units = kRecordUnits + (length + 7) / 8;
  if (FBlocks.empty() || FBlockUsed + units > kUnitsPerBlock) {
    FBlocks.push_back(std::make_unique_for_overwrite<quint64[]>(kUnitsPerBlock));
    FBlockUsed = 0;
  }
  quint64* place = FBlocks.back().get() + FBlockUsed;
  FOrder.push_back(Handle(((FBlocks.size() - 1) << kUnitBits) | FBlockUsed));
  FBlockUsed += units;
  auto* record = new (place) TZKRExtCleanerScanFileItem;
  if (length) std::memcpy(place + kRecordUnits, name.data(), length);
  record->FNameLength = quint8(length);
  return record;
}

TZKRExtCleanerScanFileItem* TZKRExtScanRecords::Resolve(Handle handle) const {
  quint64* block = FBlocks[handle >> kUnitBits].get();
  return std::launder(reinterpret_cast<TZKRExtCleanerScanFileItem*>(block + (handle & (kUnitsPerBlock - 1))));
}

TZKRExtCleanerScanFileItem* TZKRExtScanRecords::At(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return Resolve(FOrder[size_t(index)]);
}

bool TZKRExtScanRecords::Remove(const TZKRExtCleanerScanFileItem* record) {
  const auto it = std::find_if(FOrder.begin(), FOrder.end(),
                               [&](Handle handle) { return Resolve(handle) == record; });
  if (it == FOrder.end()) return false;
  FOrder.erase(it);
  return true;
}

void TZKRExtScanRecords::Clear() {
  FOrder.clear();
  FOrder.shrink_to_fit();
  FBlocks.clear();
  FBlockUsed = 0;
}
