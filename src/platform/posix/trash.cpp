#include "platform/trash.h"

#include "platform/directory_listing.h"
#include "platform/file_names.h"
#include "platform/folders.h"
#include "platform/folder_walker.h"
#include "platform/posix/folder_text.h"
#include "platform/posix/access_identity.h"
#include "platform/posix/entry_stat.h"
#include "platform/posix/mount_info.h"
#include "platform/posix/safe_path.h"
#include "platform/posix/trash_info.h"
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

// The info file of an item, and the file itself as found (for the check
// before the item is removed).
TrashInfo ReadInfo(int infoFd, const QByteArray& itemName, const AccessIdentity& who, TrashItem* item) {
  if (infoFd < 0) return {};
  const QByteArray fileName = itemName + kInfoSuffix;
  const UniqueFd fd(::openat(infoFd, fileName.constData(),
                             O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!fd.Valid() || !StatOpenEntry(fd.Get(), fileName.constData(), who, &item->info) ||
      item->info.kind != FileKind::Regular)
    return {};
  item->hasInfo = true;
  if (item->info.size > kMaxInfoFileSize) return {};
  QByteArray text(qsizetype(item->info.size), '\0');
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

void ListTrashFolder(const QString& trashFolder, quint32 uid, std::vector<TrashItem>* items) {
  DirectoryListing files(trashFolder + QStringLiteral("files/"));
  if (!files.IsOpen()) return;
  const UniqueFd info(OpenFolderPath(trashFolder + QStringLiteral("info/"), O_PATH));
  const AccessIdentity who = AccessIdentity::Current();
  FileEntry entry;
  while (files.NextEntry(&entry)) {
    TrashItem item;
    item.entry = entry;
    item.filesPath = ItemPath(trashFolder, entry.nativeName);
    item.trashFolder = trashFolder;
    item.uid = uid;
    const TrashInfo recorded = ReadInfo(info.Get(), entry.nativeName, who, &item);
    const QByteArray original = recorded.valid ? LastPathComponent(recorded.originalPath) : QByteArray();
    item.displayName = original.isEmpty() ? item.entry.name : NativeToText(original);
    item.originalPath = NativeToText(recorded.originalPath);
    item.deletionDate = recorded.deletionDate;
    if (item.entry.kind == FileKind::Directory) item.entry.size = ContentSize(item.filesPath);
    items->push_back(std::move(item));
  }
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
  for (const QString& folder : TrashFolders(scope)) ListTrashFolder(folder, scope.uid, &items);
  return items;
}

}  // namespace platform
