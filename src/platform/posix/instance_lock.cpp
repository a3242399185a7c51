#include "platform/instance_lock.h"

#include "platform/posix/folder_text.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstdlib>

#include "platform/file_names.h"
#include "platform/folders.h"
#include "platform/posix/unique_fd.h"

namespace platform {

namespace {

// A folder the current user owns and nobody else may enter: a socket or lock
// file inside cannot be reached, replaced or pre-created by another user.
bool IsPrivateFolder(const QByteArray& path) {
  struct stat st {};
  if (::lstat(path.constData(), &st) != 0) return false;
  return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

QString PrivateTempFolder() {
  const QString folder = TempFolder() + QStringLiteral("quillo-runtime-%1").arg(::geteuid());
  const QByteArray native = TextToNative(folder);
  if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) return {};
  return IsPrivateFolder(native) ? WithSeparator(folder) : QString();
}

}  // namespace

QString UserRuntimeFolder() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime && *runtime == '/' && IsPrivateFolder(QByteArray(runtime)))
    return WithSeparator(NativeToText(runtime));
  return PrivateTempFolder();
}

struct InstanceLock::State {
  UniqueFd fd;
  bool held = false;
};

InstanceLock::InstanceLock(const QString& path) : path_(path), state_(std::make_unique<State>()) {}

InstanceLock::~InstanceLock() = default;

bool InstanceLock::TryLock() {
  if (state_->held) return true;
  if (!state_->fd.Valid()) {
    const QByteArray native = TextToNative(path_);
    state_->fd.Reset(::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (!state_->fd.Valid()) return false;
  }
  state_->held = ::flock(state_->fd.Get(), LOCK_EX | LOCK_NB) == 0;
  return state_->held;
}

bool InstanceLock::IsHeld() const { return state_->held; }

bool InstanceLock::WriteRecord(const QByteArray& record) {
  if (!state_->held) return false;
  const int fd = state_->fd.Get();
  if (::ftruncate(fd, 0) != 0) return false;
  return ::pwrite(fd, record.constData(), size_t(record.size()), 0) == record.size();
}

QByteArray InstanceLock::ReadRecord(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.read(64);
}

}  // namespace platform
