#include "platform/trash.h"

#include "platform/directory_listing.h"
#include "platform/file_names.h"
#include "platform/folders.h"
#include "platform/folder_walker.h"
#include "platform/posix/folder_text.h"
#include "platform/posix/mount_info.h"
#include "platform/posix/safe_path.h"
#include "platform/posix/trash_info.h"
#include "platform/posix/tree_remover.h"
#include "platform/posix/unique_fd.h"
#include "platform/real_folder.h"
#include "platform/volumes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr qint64 kMaxInfoFileSize = 64 * 1024;
const QByteArray kInfoSuffix = QByteArrayLiteral(".trashinfo");

// The mount points a per-volume trash may live on. Remote volumes are left
// out: a server that does not answer would hang the whole scan.
std::vector<QString> MountedVolumeTops() {
  std::vector<QString> tops;
  const auto mounts = SelectVolumeMounts(ParseMountInfo(ReadMountInfo()),
                                         [](const MountEntry&) { return true; });
  for (const MountEntry& mount : mounts) {
    if (DriveTypeOfFileSystem(mount.fsType) == DRIVE_REMOTE) continue;
    tops.push_back(WithSeparator(NativeToText(mount.mountPoint)));
  }
  return tops;
}

struct FolderCheck {
  bool ok = false;
  quint64 device = 0;
  quint64 inode = 0;
};

// A real folder (reached without symlinks) owned by uid; with sticky set, it
// must carry the sticky bit instead of belonging to the user.
FolderCheck CheckFolder(const QString& path, quint32 uid, bool sticky) {
  FolderCheck check;
  const UniqueFd fd(OpenFolderPath(path, O_PATH));
  struct stat st;
  if (!fd.Valid() || ::fstat(fd.Get(), &st) != 0 || !S_ISDIR(st.st_mode)) return check;
  check.ok = sticky ? (st.st_mode & S_ISVTX) != 0 : st.st_uid == uid;
  check.device = st.st_dev;
  check.inode = st.st_ino;
  return check;
}

void AddTrashFolder(const QString& path, quint32 uid, std::vector<QString>* folders,
                    std::vector<FolderCheck>* seen) {
  const FolderCheck check = CheckFolder(path, uid, false);
  if (!check.ok) return;
  for (const FolderCheck& other : *seen)
    if (other.device == check.device && other.inode == check.inode) return;
  seen->push_back(check);
  folders->push_back(path);
}

QString ItemPath(const QString& trashFolder, QByteArrayView name) {
  return trashFolder + QStringLiteral("files/") + NativeToText(name);
}

TrashInfo ReadInfo(int infoFd, const QByteArray& itemName) {
  if (infoFd < 0) return {};
  const QByteArray fileName = itemName + kInfoSuffix;
  const UniqueFd fd(::openat(infoFd, fileName.constData(),
                             O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat st;
  if (!fd.Valid() || ::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode) ||
      st.st_size > kMaxInfoFileSize)
    return {};
  QByteArray text(qsizetype(st.st_size), '\0');
  const ssize_t got = ::read(fd.Get(), text.data(), size_t(text.size()));
  if (got < 0) return {};
  text.truncate(got);
  return ParseTrashInfo(text);
}

// What a trashed folder holds, its own symlinks counted as themselves.
qint64 ContentSize(const QString& folder) {
  qint64 total = 0;
  FolderWalker walker;
  walker.Walk(folder, [&total](const QString&, const WalkEntry& entry) {
    if (!entry.IsFolder()) {
      if (const FileEntry* data = entry.Query()) total += data->size;
    }
    return WalkAction::Continue;
  });
  return total;
}

void ListTrashFolder(const QString& trashFolder, std::vector<TrashItem>* items) {
  DirectoryListing files(trashFolder + QStringLiteral("files/"));
  if (!files.IsOpen()) return;
  const UniqueFd info(OpenFolderPath(trashFolder + QStringLiteral("info/"), O_PATH));
  FileEntry entry;
  while (files.NextEntry(&entry)) {
    TrashItem item;
    item.entry = entry;
    item.filesPath = ItemPath(trashFolder, entry.nativeName);
    const TrashInfo recorded = ReadInfo(info.Get(), entry.nativeName);
    const QByteArray original = recorded.valid ? LastPathComponent(recorded.originalPath) : QByteArray();
    item.displayName = original.isEmpty() ? item.entry.name : NativeToText(original);
    item.originalPath = NativeToText(recorded.originalPath);
    item.deletionDate = recorded.deletionDate;
    if (item.entry.kind == FileKind::Directory) item.entry.size = ContentSize(item.filesPath);
    items->push_back(std::move(item));
  }
}

// Removes an entry of a trash folder that must be a plain file (an info
// file, the size cache); a folder of that name is left alone.
bool RemovePlainEntry(int folderFd, const char* name) {
  struct stat st;
  if (::fstatat(folderFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0 || S_ISDIR(st.st_mode)) return false;
  return ::unlinkat(folderFd, name, 0) == 0;
}

void EmptyTrashFolder(const QString& trashFolder, quint32 uid, EmptyTrashReport* report) {
  const UniqueFd top(OpenFolderPath(trashFolder, O_PATH));
  const UniqueFd files(OpenFolderPath(trashFolder + QStringLiteral("files/"), O_RDONLY));
  const UniqueFd info(OpenFolderPath(trashFolder + QStringLiteral("info/"), O_RDONLY));
  if (files.Valid()) {
    struct stat st;
    if (::fstat(files.Get(), &st) != 0) return;
    TreeRemover remover(st.st_dev, uid_t(uid));
    for (const QByteArray& name : ReadFolderNames(files.Get())) {
      if (!remover.Remove(files.Get(), name.constData(), ItemPath(trashFolder, name))) continue;
      ++report->itemsRemoved;
      if (info.Valid() && RemovePlainEntry(info.Get(), (name + kInfoSuffix).constData()))
        ++report->infoFilesRemoved;
    }
    report->filesRemoved += remover.FilesRemoved();
    report->bytesRemoved += remover.BytesRemoved();
    report->left.insert(report->left.end(), remover.Left().begin(), remover.Left().end());
  }
  if (info.Valid()) {
    // Info files whose item is gone (or never was).
    for (const QByteArray& name : ReadFolderNames(info.Get())) {
      if (!name.endsWith(kInfoSuffix)) continue;
      const QByteArray item = name.chopped(kInfoSuffix.size());
      struct stat st;
      if (files.Valid() && ::fstatat(files.Get(), item.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0)
        continue;
      if (RemovePlainEntry(info.Get(), name.constData())) ++report->infoFilesRemoved;
    }
  }
  if (top.Valid()) RemovePlainEntry(top.Get(), "directorysizes");
}

}  // namespace

TrashScope CurrentTrashScope() {
  TrashScope scope;
  scope.uid = ::geteuid();
  const QString dataHome = RealFolder(DataHomeFolder());
  if (!dataHome.isEmpty()) scope.homeTrash = dataHome + QStringLiteral("Trash/");
  scope.volumeTops = MountedVolumeTops();
  return scope;
}

std::vector<QString> TrashFolders(const TrashScope& scope) {
  std::vector<QString> folders;
  std::vector<FolderCheck> seen;
  if (!scope.homeTrash.isEmpty()) AddTrashFolder(WithSeparator(scope.homeTrash), scope.uid, &folders, &seen);
  const QString uidText = QString::number(scope.uid);
  for (const QString& rawTop : scope.volumeTops) {
    const QString top = WithSeparator(rawTop);
    if (CheckFolder(top + QStringLiteral(".Trash/"), scope.uid, true).ok)
      AddTrashFolder(top + QStringLiteral(".Trash/") + uidText + u'/', scope.uid, &folders, &seen);
    AddTrashFolder(top + QStringLiteral(".Trash-") + uidText + u'/', scope.uid, &folders, &seen);
  }
  return folders;
}

std::vector<TrashItem> ListTrash(const TrashScope& scope) {
  std::vector<TrashItem> items;
  for (const QString& folder : TrashFolders(scope)) ListTrashFolder(folder, &items);
  return items;
}

EmptyTrashReport EmptyTrash(const TrashScope& scope) {
  EmptyTrashReport report;
  for (const QString& folder : TrashFolders(scope)) EmptyTrashFolder(folder, scope.uid, &report);
  return report;
}

}  // namespace platform
