#include "platform/posix/tree_remover.h"

#include "platform/delete_file.h"
#include "platform/file_names.h"
#include "platform/posix/dirent_kind.h"
#include "platform/posix/open_file_probe.h"
#include "platform/posix/unique_fd.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace platform {
namespace {

// Each level holds one descriptor; trees nested deeper are left and reported
// rather than risking the process's descriptor limit.
constexpr int kMaxDepth = 256;

QString ErrorText(int error) { return QString::fromLocal8Bit(::strerror(error)); }

// Gives the owner full access to its own folder, through a handle that
// reaches exactly this folder (never a symlink swapped in).
void MakeOwnFolderUsable(int parentFd, const char* name, uid_t uid) {
  UniqueFd handle(::openat(parentFd, name, O_PATH | O_NOFOLLOW | O_DIRECTORY | O_CLOEXEC));
  struct stat st;
  if (!handle.Valid() || ::fstat(handle.Get(), &st) != 0 || st.st_uid != uid ||
      (st.st_mode & S_IRWXU) == S_IRWXU)
    return;
  char self[64];
  ::snprintf(self, sizeof self, "/proc/self/fd/%d", handle.Get());
  ::chmod(self, (st.st_mode & 07777) | S_IRWXU);
}

}  // namespace

std::vector<QByteArray> ReadFolderNames(int folderFd) {
  std::vector<QByteArray> names;
  const int copy = ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR* dir = copy >= 0 ? ::fdopendir(copy) : nullptr;
  if (!dir) {
    if (copy >= 0) ::close(copy);
    return names;
  }
  while (const dirent* e = ::readdir(dir)) {
    if (!IsDotOrDotDot(e->d_name)) names.emplace_back(e->d_name);
  }
  ::closedir(dir);
  return names;
}

bool TreeRemover::Leave(const QString& pathText, const QString& reason) {
  left_.push_back({pathText, reason});
  return false;
}

bool TreeRemover::Remove(int parentFd, const char* name, const QString& pathText) {
  return RemoveEntry(parentFd, name, pathText, 0);
}

bool TreeRemover::RemoveEntry(int parentFd, const char* name, const QString& pathText, int depth) {
  struct statx st;
  if (::statx(parentFd, name, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT,
              STATX_TYPE | STATX_MODE | STATX_UID | STATX_GID | STATX_INO | STATX_SIZE, &st) != 0)
    return errno == ENOENT ? true : Leave(pathText, ErrorText(errno));
  if (S_ISDIR(st.stx_mode)) {
    if (makedev(st.stx_dev_major, st.stx_dev_minor) != device_)
      return Leave(pathText, QStringLiteral("on another file system"));
    return RemoveFolder(parentFd, name, pathText, st.stx_ino, depth);
  }
  // The rules of every other delete: a special file, a file the user may not
  // write and a file another process holds open stay where they are.
  if (!S_ISREG(st.stx_mode) && !S_ISLNK(st.stx_mode))
    return Leave(pathText, DeleteResultText(DeleteResult::SpecialFile));
  UniqueFd lease;
  if (S_ISREG(st.stx_mode)) {
    if (IsReadOnlyFor(who_, st.stx_mode, st.stx_uid, st.stx_gid))
      return Leave(pathText, DeleteResultText(DeleteResult::ReadOnly));
    int leaseFd = -1;
    switch (ProbeOpenElsewhere(parentFd, name, makedev(st.stx_dev_major, st.stx_dev_minor),
                               st.stx_ino, &leaseFd)) {
      case OpenProbe::Free: break;
      case OpenProbe::InUse: return Leave(pathText, DeleteResultText(DeleteResult::InUse));
      case OpenProbe::Changed: return Leave(pathText, DeleteResultText(DeleteResult::Replaced));
      case OpenProbe::Failed: return Leave(pathText, DeleteResultText(DeleteResult::Failed));
    }
    lease.Reset(leaseFd);  // held across the unlink: nobody opens the file in between
  }
  if (::unlinkat(parentFd, name, 0) != 0)
    return errno == ENOENT ? true : Leave(pathText, ErrorText(errno));
  ++files_;
  bytes_ += qint64(st.stx_size);
  return true;
}

bool TreeRemover::RemoveFolder(int parentFd, const char* name, const QString& pathText,
                               quint64 inode, int depth) {
  if (depth >= kMaxDepth) return Leave(pathText, QStringLiteral("nested too deeply"));
  if (uid_ != 0) MakeOwnFolderUsable(parentFd, name, uid_);
  UniqueFd folder(::openat(parentFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!folder.Valid()) return Leave(pathText, ErrorText(errno));
  struct statx st;
  if (::statx(folder.Get(), "", AT_EMPTY_PATH, STATX_INO, &st) != 0 || st.stx_ino != inode ||
      makedev(st.stx_dev_major, st.stx_dev_minor) != device_ ||
      ((st.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) &&
       (st.stx_attributes & STATX_ATTR_MOUNT_ROOT)))
    return Leave(pathText, QStringLiteral("changed or mounted while emptying"));
  bool allGone = true;
  for (const QByteArray& child : ReadFolderNames(folder.Get())) {
    allGone &= RemoveEntry(folder.Get(), child.constData(),
                           pathText + u'/' + NativeToText(child), depth + 1);
  }
  if (!allGone) return false;
  folder.Reset();
  if (::unlinkat(parentFd, name, AT_REMOVEDIR) != 0 && errno != ENOENT)
    return Leave(pathText, ErrorText(errno));
  return true;
}

}  // namespace platform
