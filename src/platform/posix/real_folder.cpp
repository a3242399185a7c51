#include "platform/real_folder.h"

#include "platform/file_names.h"
#include "platform/posix/folder_text.h"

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
  return WithSeparator(NativeToText(resolved));
}

quint32 CurrentUserId() { return quint32(::geteuid()); }

}  // namespace platform
