#pragma once

#include "platform/file_entry.h"
#include "util/file_time.h"

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include <unordered_map>
#include <vector>

class TZKRExtCleaner;
class TZKRExtCleanerScanFileItem;

// What the records of one scan share, owned by the cleaner.
struct TZKRExtScanShared {
  std::vector<QString> exts;  // the extension entries, as the option held them
  // The device of each file that is not on its folder's.
  std::unordered_map<const TZKRExtCleanerScanFileItem*, quint64> devices;
};

// A folder the extension scan visited: the folder as the scan was handed it
// and its position in the scan, from 1. It also holds what every file found
// in it shares: the file system it is on and the scan's extension entries.
class TZKRExtCleanerScanPathItem {
public:
  const QString& Path() const { return FPath; }
  quint32 ID() const { return FID; }
  quint64 Device() const { return FDevice; }
  // The scan's extension entry at index, or an empty text outside them.
  const QString& Ext(int index) const;

private:
  friend class TZKRExtCleaner;
  friend class TZKRExtCleanerScanFileItem;
  TZKRExtCleanerScanPathItem(QString APath, quint32 AID, quint64 ADevice,
                             const TZKRExtScanShared* AShared)
      : FPath(std::move(APath)), FID(AID), FDevice(ADevice), FShared(AShared) {}

  QString FPath;
  quint32 FID;
  quint64 FDevice;
  const TZKRExtScanShared* FShared;  // the cleaner's, not owned
};

// One file the extension scan found. Kept small, a million of them are
// normal: the name is the native bytes right behind the record (the cleaner
// makes records in place, so a record is never copied), the extension entry
// an index, the device the folder's (the scan never crosses a file system).
// The accessors rebuild the texts on demand.
class TZKRExtCleanerScanFileItem {
public:
  TZKRExtCleanerScanFileItem() = default;
  TZKRExtCleanerScanFileItem(const TZKRExtCleanerScanFileItem&) = delete;
  TZKRExtCleanerScanFileItem& operator=(const TZKRExtCleanerScanFileItem&) = delete;

  // The extension entry that matched.
  const QString& Ext() const;
  // The name within the folder.
  QString FileName() const;
  QByteArrayView NativeFileName() const {
    return {reinterpret_cast<const char*>(this + 1), qsizetype(FNameLength)};
  }
  quint32 FileAttribute() const { return FFileAttribute; }
  quint64 FileSize() const { return FFileSize; }
  // The last-access time (not the last-write time).
  TFileTime ModifiedTime() const { return FModifiedTime; }
  TFileTime CreatedTime() const { return FCreatedTime; }
  // The entry as the scan saw it; a delete refuses anything else at that path.
  platform::FileIdentity Identity() const;

  const TZKRExtCleanerScanPathItem* PathItem() const { return FPathItem; }
  // The folder record's path, or empty without one.
  QString Path() const;
  // Path with the separator, then the name.
  QString FullFileName() const;

private:
  friend class TZKRExtCleaner;
  friend class TZKRExtScanRecords;

  const TZKRExtCleanerScanPathItem* FPathItem = nullptr;  // not owned
  quint64 FFileSize = 0;
  TFileTime FModifiedTime = 0;
  TFileTime FCreatedTime = 0;
  quint64 FInode = 0;
  quint32 FExtIndex = 0;
  quint16 FFileAttribute = 0;
  quint8 FNameLength = 0;  // a native name is at most 255 bytes
  quint8 FKind : 7 = quint8(platform::FileKind::Regular);
  bool FOwnDevice : 1 = false;  // not on its folder's device: the device is kept aside
};

static_assert(sizeof(TZKRExtCleanerScanFileItem) <= 48, "a file record stays small");
