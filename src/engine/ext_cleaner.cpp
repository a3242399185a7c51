#include "engine/ext_cleaner.h"

#include "engine/ext_suffix_matcher.h"
#include "platform/file_names.h"
#include "platform/folder_walker.h"
#include "platform/real_folder.h"
#include "util/path_utils.h"
#include "util/pump_messages.h"
#include "util/text_utils.h"

#include <QByteArray>

#include <algorithm>
#include <optional>
#include <unordered_set>

namespace {

constexpr quint32 kHiddenBit = platform::FILE_ATTRIBUTE_HIDDEN;
constexpr quint32 kSystemBit = platform::FILE_ATTRIBUTE_SYSTEM;
constexpr quint32 kDirectoryBit = platform::FILE_ATTRIBUTE_DIRECTORY;
constexpr quint32 kTemporaryBit = 0x100;
constexpr int kPumpEvery = 30;  // pumps on every 31st entry of a folder
constexpr qsizetype kMaxNameBytes = 255;  // the most a native name holds (and a record)
static_assert(platform::FILE_ATTRIBUTE_ENCRYPTED <= 0xFFFF, "a record keeps 16 attribute bits");

struct IdentityHash {
  size_t operator()(const platform::FileIdentity& id) const {
    return std::hash<quint64>()(id.inode * 0x9E3779B97F4A7C15ULL ^ id.device);
  }
};

}  // namespace

// What one scan needs beside the records.
struct TZKRExtCleaner::ScanState {
  quint32 mask = 0;
  qint32 days = 0;
  TFileTime now = 0;
  std::optional<TZKRExtSuffixMatcher> matcher;  // over the entries as native bytes
  // Folders already scanned, by identity: the same folder reached from two
  // list entries, under another spelling or through a parent counts once.
  std::unordered_set<platform::FileIdentity, IdentityHash> visited;
  std::vector<QString> rootKeys;  // list entries already taken, for those that do not exist
  // Per nesting level of the walk: the folder record and the pump counter.
  std::vector<TZKRExtCleanerScanPathItem*> levelRecord;
  std::vector<int> levelCount;
  platform::FolderWalker walker;

  // The entries as the option holds them (the records' Ext) into exts.
  void TakeExts(const TZKRExtScanOption& option, std::vector<QString>& exts) {
    std::vector<QByteArray> natives;
    exts.clear();
    for (int i = 0; i < option.ExtsCount(); ++i) {
      exts.push_back(option.Exts(i));
      bool ok = false;
      QByteArray native = platform::TextToNative(exts.back(), &ok);  // stored trimmed
      natives.push_back(ok ? native : QByteArray());  // empty never matches
    }
    matcher.emplace(natives);
  }

  // The index of the first entry the name ends with, or -1.
  int FirstMatch(QByteArrayView name) const { return matcher->FirstMatch(name); }

  // What the walk will enter and query, guessed from the name alone so that
  // another thread can read ahead: the visitor's first tests. The extension
  // entries do not change during a scan.
  platform::FolderWalker::ReadAhead ReadAheadHints(bool includeSub) const {
    using platform::FileKind;
    const bool hiddenToo = mask & kHiddenBit;
    platform::FolderWalker::ReadAhead hints;
    if (includeSub) {
      hints.enter = [hiddenToo](QByteArrayView name, FileKind, int) {
        return hiddenToo || !name.startsWith('.');
      };
    }
    hints.stat = [this, hiddenToo, includeSub](QByteArrayView name, FileKind kind, int) {
      if (!hiddenToo && name.startsWith('.')) return false;
      return kind == FileKind::Directory ? includeSub : FirstMatch(name) >= 0;
    };
    return hints;
  }

  void EnterLevel(int level, TZKRExtCleanerScanPathItem* record) {
    if (levelRecord.size() <= size_t(level)) {
      levelRecord.resize(size_t(level) + 1);
      levelCount.resize(size_t(level) + 1);
    }
    levelRecord[size_t(level)] = record;
    levelCount[size_t(level)] = 0;
  }
};

TZKRExtCleaner::TZKRExtCleaner(QObject* AOwner)
    : TZKRBaseCleaner(AOwner),
      FScanOptions(std::make_unique<TZKRExtScanOption>()),
      FClock([] { return CurrentUtcFileTime(); }) {}

TZKRExtCleaner::~TZKRExtCleaner() = default;

void TZKRExtCleaner::SetClock(std::function<TFileTime()> clock) { FClock = std::move(clock); }

qint32 TZKRExtCleaner::DoScan(quint32) {
  ResetForScan(FScanTypes);  // the scan types play no part here
  FScanFileItems.Clear();
  FScanPathItems.clear();
  FScanShared.devices.clear();
  if (FOnBeginScan) FOnBeginScan(this);
  return RunThenFinish([this] { return ScanAll(); },
                       [this] {
                         FinishScan();
                         if (FOnEndScan) FOnEndScan(this);
                       });
}

qint32 TZKRExtCleaner::DoNoGuard(quint32 AScanTypes) { return RunNoGuard(AScanTypes); }

void TZKRExtCleaner::StopScan() { SetForceStop(true); }

qint32 TZKRExtCleaner::ScanAll() {
  if (FForceStop) return 0;
  TZKRExtScanOption& option = *FScanOptions;
  option.SetFileAttribute(option.FileAttribute() | kDirectoryBit | kTemporaryBit);
  ScanState state;
  state.mask = option.FileAttribute();
  state.days = option.IgnoreInDays();
  state.now = state.days > 0 && FClock ? FClock() : 0;
  state.TakeExts(option, FScanShared.exts);
  for (int i = 0; i < option.DirsCount() && !FForceStop; ++i) ScanRoot(state, i);
  if (FSorted) Sort();
  return 0;
}

void TZKRExtCleaner::ScanRoot(ScanState& state, int dirIndex) {
  using platform::WalkAction;
  if (FForceStop) return;
  const QString text = FScanOptions->Dirs(dirIndex);
  const bool includeSub = FScanOptions->DirIncludeSub(dirIndex);
  const QString key = IncludeBackslash(text);
  for (const QString& taken : state.rootKeys) {
    if (SamePath(taken, key)) return;
  }
  platform::FileIdentity rootId;
  // A relative text is never resolved against the current folder; a root
  // reached through a symlink is scanned as the real folder it names.
  const QString real = platform::RealFolder(text, &rootId);
  if (!real.isEmpty() && state.visited.count(rootId)) return;
  state.rootKeys.push_back(key);

  const QString recordPath = real.isEmpty() || real == key ? text : real;
  TZKRExtCleanerScanPathItem* root = AddPathItem(recordPath, rootId.device);
  if (real.isEmpty()) return;
  state.visited.insert(rootId);
  state.EnterLevel(0, root);

  state.walker.SetReadAhead(state.ReadAheadHints(includeSub));
  state.walker.Walk(real, [&](const QString&, const platform::WalkEntry& entry) {
    const int level = entry.Depth();
    const QByteArrayView name = entry.NativeName();
    if (!(state.mask & kHiddenBit) && name.startsWith('.')) return WalkAction::Skip;
    const platform::FileKind kind = entry.Kind();
    if (!(state.mask & kSystemBit) && kind == platform::FileKind::Other) return WalkAction::Continue;
    if (++state.levelCount[size_t(level)] > kPumpEvery) {
      state.levelCount[size_t(level)] = 0;
      PumpMessages();
    }
    TZKRExtCleanerScanPathItem* folder = state.levelRecord[size_t(level)];
    if (kind == platform::FileKind::Directory) {
      // A stop lets the current folder finish; no folder starts after it.
      if (!includeSub || FForceStop) return WalkAction::Skip;
      const platform::FileEntry* data = entry.Query();
      if (!data || data->kind != platform::FileKind::Directory) return WalkAction::Skip;
      if (!state.visited.insert(data->Identity()).second) return WalkAction::Skip;
      state.EnterLevel(level + 1, AddPathItem(IncludeBackslash(folder->Path()) + entry.Name(), data->device));
      return WalkAction::Continue;
    }
    // The name test first: the same answer as after the stat, far cheaper.
    const int match = state.FirstMatch(name);
    if (match < 0 || name.size() > kMaxNameBytes) return WalkAction::Continue;
    const platform::FileEntry* data = entry.Query();
    if (!data || data->kind == platform::FileKind::Directory) return WalkAction::Continue;
    if (!(state.mask & kSystemBit) && (data->attributes & kSystemBit)) return WalkAction::Continue;
    if (state.days > 0 && DaysBetween(state.now, data->lastAccessTime) < state.days)
      return WalkAction::Continue;
    TZKRExtCleanerScanFileItem* record = AddFileItem(*folder, *data, match, name);
    AddFound(data->size);
    if (FOnScanning) FOnScanning(record);
    return WalkAction::Continue;
  });
}

TZKRExtCleanerScanPathItem* TZKRExtCleaner::AddPathItem(QString path, quint64 device) {
  FScanPathItems.push_back(std::unique_ptr<TZKRExtCleanerScanPathItem>(new TZKRExtCleanerScanPathItem(
      std::move(path), quint32(FScanPathItems.size() + 1), device, &FScanShared)));
  return FScanPathItems.back().get();
}

TZKRExtCleanerScanFileItem* TZKRExtCleaner::AddFileItem(const TZKRExtCleanerScanPathItem& folder,
                                                        const platform::FileEntry& data, int ext,
                                                        QByteArrayView name) {
  TZKRExtCleanerScanFileItem* record = FScanFileItems.Add(name);
  record->FPathItem = &folder;
  record->FExtIndex = quint32(ext);
  record->FFileAttribute = quint16(data.attributes);
  record->FFileSize = quint64(data.size);
  record->FModifiedTime = data.lastAccessTime;
  record->FCreatedTime = data.creationTime;
  record->FInode = data.inode;
  record->FKind = quint8(data.kind);
  record->FOwnDevice = data.device != folder.Device();
  // A file with its own device (a layered file system can report one per
  // layer) keeps it aside, so that its identity stays exact.
  if (record->FOwnDevice) FScanShared.devices[record] = data.device;
  return record;
}

bool TZKRExtCleaner::DeleteScanItem(TZKRExtCleanerScanFileItem* AItem) {
  return FScanFileItems.Remove(AItem);
}

void TZKRExtCleaner::ClearScanItem() {
  FScanFileItems.Clear();
  FScanShared.devices.clear();
}

TZKRExtCleanerScanFileItem* TZKRExtCleaner::ScanFileItems(int index) const { return FScanFileItems.At(index); }

TZKRExtCleanerScanPathItem* TZKRExtCleaner::ScanPathItems(int index) const {
  if (index < 0 || index >= ScanPathItemsCount()) return nullptr;
  return FScanPathItems[size_t(index)].get();
}

void TZKRExtCleaner::SortByFileName() { SortBy(stFileName); }
void TZKRExtCleaner::SortByExt() { SortBy(stExt); }
void TZKRExtCleaner::SortByFileAttribute() { SortBy(stFileAttribute); }
void TZKRExtCleaner::SortByModifiedTime() { SortBy(stModifiedTime); }
void TZKRExtCleaner::SortByCreatedTime() { SortBy(stCreatedTime); }

void TZKRExtCleaner::SortBy(TSortType key) {
  FSortType = key;
  Sort();
}

void TZKRExtCleaner::SetSortType(TSortType value) {
  if (value == FSortType) return;
  FSortType = value;
  if (FSorted) Sort();
}

void TZKRExtCleaner::SetSortDirection(TZunSortDirection value) {
  if (value == FSortDirection) return;
  FSortDirection = value;
  if (FSorted) Sort();
}

void TZKRExtCleaner::SetSorted(bool value) {
  FSorted = value;
  if (FSorted) Sort();
}

// Names are decoded once each, not at every comparison.
void TZKRExtCleaner::SortByNames(bool ascending) {
  std::vector<TZKRExtScanRecords::Handle>& order = FScanFileItems.Order();
  std::vector<std::pair<QString, TZKRExtScanRecords::Handle>> keyed;
  keyed.reserve(order.size());
  for (TZKRExtScanRecords::Handle handle : order)
    keyed.emplace_back(FScanFileItems.Resolve(handle)->FileName(), handle);
  std::stable_sort(keyed.begin(), keyed.end(), [ascending](const auto& a, const auto& b) {
    return ascending ? CompareNoCase(a.first, b.first) < 0 : CompareNoCase(b.first, a.first) < 0;
  });
  for (size_t i = 0; i < keyed.size(); ++i) order[i] = keyed[i].second;
}

void TZKRExtCleaner::Sort() {
  const bool ascending = FSortDirection == zsdINC;
  if (FSortType == stFileName) return SortByNames(ascending);
  using Item = const TZKRExtCleanerScanFileItem*;
  const auto compare = [key = FSortType](Item a, Item b) -> int {
    switch (key) {
      case stFileName: return 0;  // by the names' keys above
      case stExt: return CompareNoCase(a->Ext(), b->Ext());
      case stFileAttribute:
        return a->FileAttribute() < b->FileAttribute() ? -1 : a->FileAttribute() > b->FileAttribute();
      case stCreatedTime:
        return a->CreatedTime() < b->CreatedTime() ? -1 : a->CreatedTime() > b->CreatedTime();
      case stModifiedTime:
        return a->ModifiedTime() < b->ModifiedTime() ? -1 : a->ModifiedTime() > b->ModifiedTime();
    }
    return 0;
  };
  std::vector<TZKRExtScanRecords::Handle>& order = FScanFileItems.Order();
  const TZKRExtScanRecords& records = FScanFileItems;
  std::stable_sort(order.begin(), order.end(), [&](TZKRExtScanRecords::Handle a, TZKRExtScanRecords::Handle b) {
    return ascending ? compare(records.Resolve(a), records.Resolve(b)) < 0
                     : compare(records.Resolve(b), records.Resolve(a)) < 0;
  });
}
