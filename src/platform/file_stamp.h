#pragma once

#include <QString>
#include <QtGlobal>

namespace platform {

// What one stat of a path tells: enough to see that another writer replaced
// or changed a file since it was last read.
struct FileStamp {
  bool exists = false;
  bool regularFile = false;
  qint64 size = 0;
  qint64 modifiedNs = 0;
  qint64 changedNs = 0;
  quint64 inode = 0;
  quint64 device = 0;

  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// Follows symlinks, as opening the path would.
FileStamp StampOf(const QString& path);

}  // namespace platform
