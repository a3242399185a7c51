#include "platform/file_stamp.h"

#include "platform/file_names.h"

#include <sys/stat.h>

namespace platform {

FileStamp StampOf(const QString& path) {
  bool ok = false;
  const QByteArray native = TextToNative(path, &ok);
  struct stat info {};
  if (!ok || native.isEmpty() || ::stat(native.constData(), &info) != 0) return {};
  FileStamp stamp;
  stamp.exists = true;
  stamp.regularFile = S_ISREG(info.st_mode);
  stamp.size = info.st_size;
  stamp.modifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
  stamp.changedNs = qint64(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
  stamp.inode = info.st_ino;
  stamp.device = info.st_dev;
  return stamp;
}

}  // namespace platform
