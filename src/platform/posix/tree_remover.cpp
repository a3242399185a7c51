#include "platform/posix/tree_remover.h"

#include "platform/delete_file.h"
#include "platform/file_names.h"
#include "platform/posix/dirent_kind.h"
#include "platform/posix/entry_stat.h"
#include "platform/posix/regular_file_guard.h"
#include "platform/posix/unique_fd.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <memory>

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

using FolderListing = std::unique_ptr<DIR, int (*)(DIR*)>;

std::vector<QByteArray> ReadNames(DIR* dir) {
  std::vector<QByteArray> names;
  while (const dirent* e = ::readdir(dir)) {
    if (!IsDotOrDotDot(e->d_name)) names.emplace_back(e->d_name);
  }
  return names;
}

}  // namespace

std::vector<QByteArray> ReadFolderNames(int folderFd) {
  const int copy = ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const FolderListing dir(copy >= 0 ? ::fdopendir(copy) : nullptr, &::closedir);
  if (!dir) {
    if (copy >= 0) ::close(copy);
    return {};
  }
  return ReadNames(dir.get());
}

// Where an entry lies: the entry the caller named, or a name in a folder
// below it. The text is put together only for a report.
struct TreeRemover::Place {
  const QString* topText = nullptr;  // the entry the caller named
  const Place* folder = nullptr;     // else the folder that holds name
  const char* name = nullptr;

  QString Text() const { return folder ? folder->Text() + u'/' + NativeToText(name) : *topText; }
};

bool TreeRemover::Leave(const Place& place, const QString& reason) {
  left_.push_back({place.Text(), reason});
  return false;
}

bool IsSameEntry(const FileEntry& seen, const FileEntry& now) {
  if (seen.Identity() != now.Identity() || seen.lastWriteTime != now.lastWriteTime ||
      seen.changeTime != now.changeTime)
    return false;
  return seen.kind == FileKind::Directory || seen.size == now.size;
}

bool TreeRemover::Remove(int parentFd, const char* name, const QString& pathText,
                         const FileEntry* expected) {
  expected_ = expected;
  const bool removed = RemoveEntry(parentFd, {&pathText, nullptr, name}, 0);
  expected_ = nullptr;
  return removed;
}

bool TreeRemover::RemoveEntry(int parentFd, const Place& place, int depth) {
  FileEntry entry;
  quint32 mode = 0;
  if (!StatEntry(parentFd, place.name, who_, &entry, &mode)) {
    if (errno != ENOENT) return Leave(place, ErrorText(errno));
    return depth > 0 || !expected_;  // an expected entry that went away was not removed here
  }
  if (depth == 0 && expected_ && !IsSameEntry(*expected_, entry))
    return Leave(place, DeleteResultText(DeleteResult::Replaced));
  if (entry.kind == FileKind::Directory) {
    if (entry.device != device_) return Leave(place, QStringLiteral("on another file system"));
    const bool makeUsable = uid_ != 0 && entry.ownerId == uid_ && (mode & S_IRWXU) != S_IRWXU;
    return RemoveFolder(parentFd, place, entry.inode, makeUsable, depth);
  }
  // The rules of every other delete: a special file, a file the user may not
  // write and a file another process holds open stay where they are.
  if (entry.kind == FileKind::Other)
    return Leave(place, DeleteResultText(DeleteResult::SpecialFile));
  UniqueFd lease;  // the guard's lease, held across the unlink
  if (entry.kind == FileKind::Regular) {
    const DeleteResult guard = GuardRegularFile(parentFd, place.name, entry, breaksIgnored_, &lease);
    // A file that went away after the stat is, for the report, one that changed.
    if (guard == DeleteResult::Vanished)
      return Leave(place, DeleteResultText(DeleteResult::Replaced));
    if (guard != DeleteResult::Deleted) return Leave(place, DeleteResultText(guard));
  }
  if (::unlinkat(parentFd, place.name, 0) != 0)
    return errno == ENOENT ? true : Leave(place, ErrorText(errno));
  ++files_;
  bytes_ += entry.size;
  return true;
}

bool TreeRemover::RemoveFolder(int parentFd, const Place& place, quint64 inode, bool makeUsable,
                               int depth) {
  if (depth >= kMaxDepth) return Leave(place, QStringLiteral("nested too deeply"));
  if (makeUsable) MakeOwnFolderUsable(parentFd, place.name, uid_);
  UniqueFd folder(::openat(parentFd, place.name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!folder.Valid()) return Leave(place, ErrorText(errno));
  struct statx st;
  if (::statx(folder.Get(), "", AT_EMPTY_PATH, STATX_INO, &st) != 0 || st.stx_ino != inode ||
      makedev(st.stx_dev_major, st.stx_dev_minor) != device_ ||
      ((st.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) &&
       (st.stx_attributes & STATX_ATTR_MOUNT_ROOT)))
    return Leave(place, QStringLiteral("changed or mounted while emptying"));
  // The listing takes the folder's descriptor over; the children are removed
  // relative to it once every name is read.
  const int folderFd = folder.Get();
  FolderListing dir(::fdopendir(folderFd), &::closedir);
  if (dir) folder.Release();
  bool allGone = true;
  for (const QByteArray& child : dir ? ReadNames(dir.get()) : std::vector<QByteArray>()) {
    allGone &= RemoveEntry(folderFd, {nullptr, &place, child.constData()}, depth + 1);
  }
  if (!allGone) return false;
  dir.reset();
  folder.Reset();
  if (::unlinkat(parentFd, place.name, AT_REMOVEDIR) != 0 && errno != ENOENT)
    return Leave(place, ErrorText(errno));
  return true;
}

}  // namespace platform
