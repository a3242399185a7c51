#include "platform/no_follow_file.h"

#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_names.h"
#include "platform/folders.h"
#include "platform/posix/unique_fd.h"

namespace platform {
namespace {

int FlagsOf(QIODevice::OpenMode mode) {
  int flags = O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
  const bool reads = mode & QIODevice::ReadOnly;
  const bool writes = mode & QIODevice::WriteOnly;
  flags |= reads && writes ? O_RDWR : writes ? O_WRONLY : O_RDONLY;
  if (writes) flags |= O_CREAT;
  if (writes && (mode & QIODevice::Truncate)) flags |= O_TRUNC;
  if (mode & QIODevice::Append) flags |= O_APPEND;
  return flags;
}

// A regular file at path, opened without following a symlink and in
// blocking mode again.
UniqueFd OpenRegular(const QString& path, int flags) {
  bool ok = false;
  const QByteArray native = TextToNative(path, &ok);
  if (!ok || native.isEmpty()) {
    errno = ENOENT;
    return {};
  }
  UniqueFd fd(::open(native.constData(), flags, 0666));
  struct stat st;
  if (!fd.Valid() || ::fstat(fd.Get(), &st) != 0) return {};
  if (!S_ISREG(st.st_mode)) {
    errno = EINVAL;
    return {};
  }
  if (::fcntl(fd.Get(), F_SETFL, ::fcntl(fd.Get(), F_GETFL) & ~O_NONBLOCK) != 0) return {};
  return fd;
}

bool CopyAll(int from, int to) {
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t got = ::read(from, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) return true;
    for (ssize_t put = 0; put < got;) {
      const ssize_t n = ::write(to, buffer + put, size_t(got - put));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      put += n;
    }
  }
}

}  // namespace

bool OpenNoFollow(QFile& file, const QString& path, QIODevice::OpenMode mode) {
  UniqueFd fd = OpenRegular(path, FlagsOf(mode));
  if (!fd.Valid()) return false;
  const int saved = errno;
  if (!file.open(fd.Get(), mode, QFileDevice::AutoCloseHandle)) return false;
  fd.Release();
  errno = saved;
  return true;
}

QString PrivateProgramCopy(const QString& file) {
  const UniqueFd source = OpenRegular(file, O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (!source.Valid()) return {};
  QByteArray folder = TextToNative(TempFolder() + QStringLiteral("karbin-XXXXXX"));
  if (folder.isEmpty() || ::mkdtemp(folder.data()) == nullptr) return {};
  const QString copy = NativeToText(folder) + u'/' + QFileInfo(file).fileName();
  const UniqueFd target(
      ::open(TextToNative(copy).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
  if (!target.Valid() || !CopyAll(source.Get(), target.Get()) || ::fsync(target.Get()) != 0) {
    RemovePrivateProgramCopy(copy);
    return {};
  }
  return copy;
}

void RemovePrivateProgramCopy(const QString& copy) {
  if (copy.isEmpty()) return;
  ::unlink(TextToNative(copy).constData());
  ::rmdir(TextToNative(QFileInfo(copy).absolutePath()).constData());
}

}  // namespace platform
