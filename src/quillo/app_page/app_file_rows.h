#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <deque>
#include <vector>

#include "platform/file_entry.h"
#include "util/name_pool.h"

// One file of the application page's list as it is kept: what the row shows
// and what the clean needs to find exactly that file again, in 32 bytes.
// The folder (with its device: a scan stays on one file system, so files
// share their folder's) and the name live in the shared TAppFileTexts.
struct TAppFileRecord {
  qint64 Size = 0;
  quint64 Inode = 0;
  TNamePool::TPlace Name = 0;
  quint32 Folder = 0;
  quint8 Kind : 2 = 0;  // platform::FileKind
  bool HasCheckBox : 1 = true;
  bool Checked : 1 = false;
  bool Deleted : 1 = false;  // removed from disk; dropped at the next compaction
};
static_assert(sizeof(TAppFileRecord) == 32);

using TAppFileRecords = std::deque<TAppFileRecord>;

// The folders and names of the listed files. Files arrive folder by folder,
// so a new file is compared with the last folder only; a file on another
// device than that folder gets a folder entry of its own, so every record
// keeps its exact identity.
class TAppFileTexts {
 public:
  TAppFileRecord Make(QStringView APath, qint64 ASize, const platform::FileIdentity& AIdentity, bool ACheckBox);
  QString Path(const TAppFileRecord& ARecord) const;
  platform::FileIdentity Identity(const TAppFileRecord& ARecord) const;
  // Drops the deleted records of every list and the names only they used.
  void Compact(const std::vector<TAppFileRecords*>& ALists);
  void Clear();

 private:
  struct TFolder {
    QString Text;  // ends with "/", or is empty
    quint64 Device = 0;
  };
  quint32 FolderIndex(QStringView AText, quint64 ADevice);

  std::vector<TFolder> FFolders;
  TNamePool FNames;
};
