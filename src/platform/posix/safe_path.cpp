#include "platform/posix/safe_path.h"

#include "platform/file_names.h"
#include "platform/posix/unique_fd.h"

#include <QList>

#include <errno.h>
#include <fcntl.h>

namespace platform {

bool SplitAbsolutePath(const QString& path, std::vector<QByteArray>* components) {
  components->clear();
  bool ok = false;
  const QByteArray native = TextToNative(path, &ok);
  if (!ok || !native.startsWith('/')) return false;
  for (const QByteArray& part : native.split('/')) {
    if (part.isEmpty()) continue;
    if (part == "." || part == "..") return false;
    components->push_back(part);
  }
  return true;
}

int OpenFolderComponents(const std::vector<QByteArray>& components, size_t count, int lastFlags) {
  constexpr int kAlways = O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
  if (count == 0) return ::open("/", lastFlags | kAlways);
  UniqueFd folder(::open("/", O_PATH | kAlways));
  for (size_t i = 0; i < count && folder.Valid(); ++i) {
    const int flags = (i + 1 == count ? lastFlags : O_PATH) | kAlways;
    const int next = ::openat(folder.Get(), components[i].constData(), flags);
    const int error = errno;
    folder.Reset(next);
    errno = error;
  }
  return folder.Release();
}

int OpenFolderPath(const QString& path, int lastFlags) {
  std::vector<QByteArray> components;
  if (!SplitAbsolutePath(path, &components)) {
    errno = EINVAL;
    return -1;
  }
  return OpenFolderComponents(components, components.size(), lastFlags);
}

}  // namespace platform
