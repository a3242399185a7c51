#pragma once

#include "platform/file_entry.h"
#include "util/file_time.h"

#include <QString>
#include <QtGlobal>

class TZKRExtCleaner;

// A folder the extension scan visited: the folder as the scan was handed it
// and its position in the scan, from 1.
class TZKRExtCleanerScanPathItem {
public:
  const QString& Path() const { return FPath; }
  quint32 ID() const { return FID; }

private:
  friend class TZKRExtCleaner;
  TZKRExtCleanerScanPathItem(QString APath, quint32 AID) : FPath(std::move(APath)), FID(AID) {}

  QString FPath;
  quint32 FID;
};

// One file the extension scan found.
class TZKRExtCleanerScanFileItem {
public:
  TZKRExtCleanerScanFileItem() = default;

  // The extension entry that matched.
  const QString& Ext() const { return FExt; }
  void SetExt(const QString& value) { FExt = value; }
  // The name within the folder.
  const QString& FileName() const { return FFileName; }
  void SetFileName(const QString& value) { FFileName = value; }
  quint32 FileAttribute() const { return FFileAttribute; }
  void SetFileAttribute(quint32 value) { FFileAttribute = value; }
  quint64 FileSize() const { return FFileSize; }
  void SetFileSize(quint64 value) { FFileSize = value; }
  // The last-access time (not the last-write time).
  TFileTime ModifiedTime() const { return FModifiedTime; }
  void SetModifiedTime(TFileTime value) { FModifiedTime = value; }
  TFileTime CreatedTime() const { return FCreatedTime; }
  void SetCreatedTime(TFileTime value) { FCreatedTime = value; }
  // The entry as the scan saw it; a delete refuses anything else at that path.
  const platform::FileIdentity& Identity() const { return FIdentity; }
  void SetIdentity(const platform::FileIdentity& value) { FIdentity = value; }

  const TZKRExtCleanerScanPathItem* PathItem() const { return FPathItem; }
  // The folder record's path, or empty without one.
  QString Path() const;
  // Path with the separator, then the name.
  QString FullFileName() const;

private:
  friend class TZKRExtCleaner;

  QString FExt;
  const TZKRExtCleanerScanPathItem* FPathItem = nullptr;  // not owned
  QString FFileName;
  quint32 FFileAttribute = 0;
  quint64 FFileSize = 0;
  TFileTime FModifiedTime = 0;
  TFileTime FCreatedTime = 0;
  platform::FileIdentity FIdentity;
};
