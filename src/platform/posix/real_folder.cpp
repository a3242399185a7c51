#include "platform/real_folder.h"

#include "platform/file_names.h"

#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

QString RealFolder(const QString& path, FileIdentity* identity) {
  // A relative or empty text would resolve against the current folder.
  if (!path.startsWith(u'/')) return {};
  bool ok = false;
  const QByteArray native = TextToNative(path, &ok);
  char resolved[PATH_MAX];
  if (!ok || !::realpath(native.constData(), resolved)) return {};
  struct stat st;
  if (::lstat(resolved, &st) != 0 || !S_ISDIR(st.st_mode)) return {};
  if (identity) *identity = {quint64(st.st_dev), quint64(st.st_ino), FileKind::Directory};
  QString text = NativeToText(resolved);
  if (!text.endsWith(u'/')) text += u'/';
  return text;
}

quint32 CurrentUserId() { return quint32(::geteuid()); }

}  // namespace platform
