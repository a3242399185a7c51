#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace platform {

// What an info file of a trash folder records about one item.
struct TrashInfo {
  bool valid = false;       // a "[Trash Info]" group with a Path key
  QByteArray originalPath;  // native bytes, percent-decoded
  QString deletionDate;
};

// "%2F" and friends back to bytes; a malformed escape stays as it is.
QByteArray PercentDecode(QByteArrayView text);

TrashInfo ParseTrashInfo(QByteArrayView text);

// The last component of an original path ("a/b/c.txt" gives "c.txt").
QByteArray LastPathComponent(QByteArrayView path);

}  // namespace platform
