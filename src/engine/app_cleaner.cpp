#include "engine/app_cleaner.h"

#include "platform/delete_file.h"
#include "platform/folder_walker.h"
#include "platform/folders.h"
#include "platform/real_folder.h"
#include "platform/trash.h"
#include "util/path_utils.h"
#include "util/pump_messages.h"

#include <QByteArrayView>

#include <optional>

namespace {

constexpr quint32 kTempBit = AppCategoryBit(zacTempFiles);
constexpr quint32 kRecycleBit = AppCategoryBit(zacRecycleBin);

// A sub-path below a special folder; empty when the system has no such
// folder, so that an empty base never turns into a relative path.
QString Below(const QString& base, const QString& subPath) {
  if (base.isEmpty()) return {};
  return IncludeBackslash(IncludeBackslash(base) + subPath);
}

// A root whose walk would take in the whole home folder or more.
bool TakesInHome(const QString& realRoot, const QString& realHome) {
  return realRoot == QStringLiteral("/") || (!realHome.isEmpty() && realHome.startsWith(realRoot));
}

}  // namespace

// Which files of a walked folder count.
struct TZKRAppCleaner::FileFilter {
  QByteArrayView requiredSuffix;  // exact, case-sensitive; empty: every file
  // The shared temporary folder: what of it is the user's to clean.
  std::optional<TZKRTempFolderRule> temp;

  // What the walk will enter and query, guessed from the name alone so that
  // another thread can read ahead. The entries right in the shared temporary
  // folder are not read ahead: only the visitor decides which of them to open.
  platform::FolderWalker::ReadAhead ReadAheadHints() const {
    using platform::FileKind;
    platform::FolderWalker::ReadAhead hints;
    hints.enter = [shared = temp.has_value()](QByteArrayView name, FileKind, int depth) {
      return !name.startsWith('.') && !(shared && depth == 0);
    };
    // The temporary-folder rule judges folders by their data too.
    hints.stat = [shared = temp.has_value(), suffix = requiredSuffix](QByteArrayView name,
                                                                     FileKind kind, int) {
      if (name.startsWith('.')) return false;
      if (kind == FileKind::Directory) return shared;
      return suffix.isEmpty() || name.endsWith(suffix);
    };
    return hints;
  }
};

TZKRAppCleaner::TZKRAppCleaner(QObject* AOwner)
    : TZKRBaseCleaner(AOwner),
      FFolders(TZKRAppFolders::System()),
      FClock([] { return CurrentUtcFileTime(); }) {}

TZKRAppCleaner::~TZKRAppCleaner() = default;

void TZKRAppCleaner::SetFolders(TZKRAppFolders value) { FFolders = std::move(value); }

void TZKRAppCleaner::SetClock(std::function<TFileTime()> clock) { FClock = std::move(clock); }

qint32 TZKRAppCleaner::DoScan(quint32 AScanTypes) {
  if (FOnBeginScan) FOnBeginScan(this);
  ResetForScan(AScanTypes);
  FScanKeptFilesCount = 0;
  const auto body = [this] {
    RebuildResults();
    if (FIsNoGuard) FDeleter = std::make_unique<platform::FileDeleter>();
    return RunScanners();
  };
  return RunThenFinish(body, [this] {
    FScanningEntry = nullptr;
    FScanningTrashItem = nullptr;
    FDeleter.reset();
    FinishScan();
    if (FOnEndScan) FOnEndScan(this);
  });
}

qint32 TZKRAppCleaner::DoNoGuard(quint32 AScanTypes) { return RunNoGuard(AScanTypes); }

void TZKRAppCleaner::StopScan() { SetForceStop(true); }

int TZKRAppCleaner::ScanSimpleResultsCount() const { return int(FScanSimpleResults.size()); }

TZKRScanSimpleResult* TZKRAppCleaner::ScanSimpleResults(int index) const {
  if (index < 0 || index >= ScanSimpleResultsCount()) return nullptr;
  return FScanSimpleResults[size_t(index)].get();
}

void TZKRAppCleaner::RebuildResults() {
  FScanSimpleResults.clear();
  for (int id = 0; id < kAppCleanerCategoryCount; ++id)
    FScanSimpleResults.push_back(std::make_unique<TZKRScanSimpleResult>(AppCategoryBit(id), 0, 0));
}

TZKRScanSimpleResult* TZKRAppCleaner::ResultOf(quint32 AScanType) {
  return ScanSimpleResults(AppCategoryId(AScanType));
}

qint32 TZKRAppCleaner::RunScanners() {
  using Scanner = qint32 (TZKRAppCleaner::*)();
  static constexpr Scanner kScanners[kAppCleanerCategoryCount] = {
      &TZKRAppCleaner::ScanTempFiles,       &TZKRAppCleaner::ScanInternetCache,
      &TZKRAppCleaner::ScanRecycleBin,      &TZKRAppCleaner::ScanRecentDocuments,
      &TZKRAppCleaner::ScanPrefetch,        &TZKRAppCleaner::ScanDownloadedProgramFiles,
      &TZKRAppCleaner::ScanUpdateDownloads, &TZKRAppCleaner::ScanOfficeSetupFiles,
      &TZKRAppCleaner::ScanMediaPlayerFiles, &TZKRAppCleaner::ScanFlashCookies,
  };
  qint32 result = 0;
  for (int id = 0; id < kAppCleanerCategoryCount; ++id) {
    if (FScanTypes & AppCategoryBit(id)) result = (this->*kScanners[id])();
  }
  return result;
}

QString TZKRAppCleaner::CategoryFolder(quint32 AScanType) const {
  const auto special = [this](int csidl) {
    return FFolders.SpecialFolder ? FFolders.SpecialFolder(csidl, false) : QString();
  };
  switch (AppCategoryId(AScanType)) {
    case zacTempFiles: return FFolders.TempFolder ? FFolders.TempFolder() : QString();
    case zacInternetCache: return Below(special(platform::CSIDL_INTERNET_CACHE), {});
    case zacRecentDocuments: return Below(special(platform::CSIDL_RECENT), {});
    case zacPrefetch: return Below(special(platform::CSIDL_WINDOWS), QStringLiteral("Prefetch"));
    case zacDownloadedProgramFiles:
      return Below(special(platform::CSIDL_WINDOWS), QStringLiteral("Downloaded Program Files"));
    case zacUpdateDownloads:
      return Below(special(platform::CSIDL_WINDOWS), QStringLiteral("SoftwareDistribution/Download"));
    case zacFlashCookies:
      return Below(special(platform::CSIDL_APPDATA), QStringLiteral("Macromedia/Flash Player"));
    default: return {};
  }
}

bool TZKRAppCleaner::IsCurrentFolder(const QString& folder, const QString& real) const {
  const QString current = FFolders.CurrentFolder ? FFolders.CurrentFolder() : QString();
  // Also the same folder under another spelling or through a symlink.
  return SamePath(folder, current) || real == platform::RealFolder(current);
}

QString TZKRAppCleaner::CategoryRoot(quint32 AScanType) const {
  const QString folder = CategoryFolder(AScanType);
  if (folder.isEmpty()) return {};
  // The configured folder may itself be reached through a symlink (a moved
  // cache, a TMPDIR link); below the real folder nothing is followed.
  const QString real = platform::RealFolder(folder);
  if (real.isEmpty() || (AScanType == kTempBit && IsCurrentFolder(folder, real))) return {};
  const QString home = FFolders.HomeFolder ? FFolders.HomeFolder() : QString();
  if (TakesInHome(real, platform::RealFolder(home))) return {};
  return real;
}

QStringList TZKRAppCleaner::CategoryFolders(quint32 AScanType) const {
  QStringList folders;
  if (AScanType == kRecycleBit) {
    if (FFolders.TrashScope) {
      for (const QString& folder : platform::TrashFolders(FFolders.TrashScope())) folders << folder;
    }
    return folders;
  }
  const QString root = CategoryRoot(AScanType);
  if (!root.isEmpty()) folders << root;
  return folders;
}

qint32 TZKRAppCleaner::ScanCategoryFolder(quint32 AScanType) {
  if (FForceStop) return 0;
  const QString root = CategoryRoot(AScanType);
  if (root.isEmpty()) return 0;
  FileFilter filter;
  switch (AppCategoryId(AScanType)) {
    case zacPrefetch: filter.requiredSuffix = ".pf"; break;
    case zacFlashCookies: filter.requiredSuffix = ".sol"; break;
    case zacTempFiles:
      filter.temp.emplace(platform::CurrentUserId(), FClock ? FClock() : CurrentUtcFileTime(),
                          FTempMinAgeHours);
      break;
    default: break;
  }
  ScanFolder(AScanType, ResultOf(AScanType), root, filter);
  return 0;
}

qint32 TZKRAppCleaner::ScanTempFiles() { return ScanCategoryFolder(kTempBit); }
qint32 TZKRAppCleaner::ScanInternetCache() { return ScanCategoryFolder(AppCategoryBit(zacInternetCache)); }
qint32 TZKRAppCleaner::ScanRecentDocuments() {
  return ScanCategoryFolder(AppCategoryBit(zacRecentDocuments));
}
qint32 TZKRAppCleaner::ScanPrefetch() { return ScanCategoryFolder(AppCategoryBit(zacPrefetch)); }
qint32 TZKRAppCleaner::ScanDownloadedProgramFiles() {
  return ScanCategoryFolder(AppCategoryBit(zacDownloadedProgramFiles));
}
qint32 TZKRAppCleaner::ScanUpdateDownloads() {
  return ScanCategoryFolder(AppCategoryBit(zacUpdateDownloads));
}
qint32 TZKRAppCleaner::ScanOfficeSetupFiles() { return 1; }
qint32 TZKRAppCleaner::ScanMediaPlayerFiles() { return 1; }
qint32 TZKRAppCleaner::ScanFlashCookies() { return ScanCategoryFolder(AppCategoryBit(zacFlashCookies)); }

void TZKRAppCleaner::ScanFolder(quint32 AScanType, TZKRScanSimpleResult* record,
                                const QString& root, const FileFilter& filter) {
  using platform::WalkAction;
  platform::FolderWalker walker;
  walker.SetReadAhead(filter.ReadAheadHints());
  walker.Walk(root, [&](const QString& folder, const platform::WalkEntry& entry) {
    PumpMessages();
    if (FForceStop) return WalkAction::Stop;
    const QByteArrayView name = entry.NativeName();
    if (name.startsWith('.')) return WalkAction::Skip;  // hidden, files and folders alike
    if (entry.IsFolder()) {
      if (LeftByTempRule(filter, entry)) return WalkAction::Skip;
      FPathBuffer.resize(0);
      FPathBuffer.append(folder).append(entry.Name()).append(u'/');
      ReportFolder(FPathBuffer);
      return WalkAction::Continue;
    }
    // The name decides before any stat: same result, far cheaper.
    if (!filter.requiredSuffix.isEmpty() && !name.endsWith(filter.requiredSuffix))
      return WalkAction::Continue;
    const platform::FileEntry* data = entry.Query();
    if (!data || data->kind == platform::FileKind::Directory) return WalkAction::Continue;
    if (LeftByTempRule(filter, entry)) return WalkAction::Continue;
    FPathBuffer.resize(0);
    FPathBuffer.append(folder).append(entry.Name());
    ReportFile(AScanType, record, FPathBuffer, *data);
    return WalkAction::Continue;
  });
}

bool TZKRAppCleaner::LeftByTempRule(const FileFilter& filter, const platform::WalkEntry& entry) {
  if (!filter.temp) return false;
  const platform::FileEntry* data = entry.Query();
  if (!data) return true;  // vanished
  using Verdict = TZKRTempFolderRule::Verdict;
  const Verdict verdict = filter.temp->Judge(entry.NativeName(), entry.Depth(), *data);
  if (verdict == Verdict::Kept) ++FScanKeptFilesCount;
  return verdict != Verdict::Take;
}

void TZKRAppCleaner::ReportFolder(const QString& path) {
  if (FOnScanning) FOnScanning(0, path, 0, nullptr, 0);
}

void TZKRAppCleaner::CountAndReport(quint32 AScanType, TZKRScanSimpleResult* record,
                                    const QString& name, const platform::FileEntry& entry) {
  AddFound(entry.size);
  if (record) {
    ++record->FilesCount;
    record->FileSize += entry.size;
  }
  if (!FOnScanning) return;
  FScanningEntry = &entry;
  FOnScanning(AScanType, name, quint32(quint64(entry.size)), &entry.lastAccessTime,
              entry.attributes);
  FScanningEntry = nullptr;
}

void TZKRAppCleaner::ReportFile(quint32 AScanType, TZKRScanSimpleResult* record,
                                const QString& path, const platform::FileEntry& entry) {
  const platform::FileIdentity identity = entry.Identity();
  CountAndReport(AScanType, record, path, entry);
  // Same rules as any clean: a file in use, read-only or special stays, and
  // the entry must still be the one just reported.
  if (FIsNoGuard && FDeleter &&
      FDeleter->Delete(path, identity) == platform::DeleteResult::Deleted) {
    ++FCleanTotalFilesCount;
    FCleanTotalFilesSize += entry.size;
  }
}

qint32 TZKRAppCleaner::ScanRecycleBin() {
  if (FForceStop || !FFolders.TrashScope) return 0;
  const std::vector<platform::TrashItem> items = platform::ListTrash(FFolders.TrashScope());
  TZKRScanSimpleResult* record = ResultOf(kRecycleBit);
  // Counted whether or not anyone listens, like every other category. The
  // items are never deleted here: emptying the bin is the caller's decision.
  for (const platform::TrashItem& item : items) {
    FScanningTrashItem = &item;
    CountAndReport(kRecycleBit, record, item.displayName, item.entry);
    FScanningTrashItem = nullptr;
  }
  return 0;
}
