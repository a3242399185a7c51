#include "platform/trash.h"

#include "platform/delete_file.h"
#include "platform/posix/access_identity.h"
#include "platform/posix/entry_stat.h"
#include "platform/posix/safe_path.h"
#include "platform/posix/tree_remover.h"
#include "platform/posix/unique_fd.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <map>
#include <memory>

namespace platform {
namespace {

const QByteArray kInfoSuffix = QByteArrayLiteral(".trashinfo");

// The files/ and info/ folders of one trash folder, opened once, and the
// remover for everything under files/.
struct OpenTrashFolder {
  UniqueFd files;
  UniqueFd info;
  std::unique_ptr<TreeRemover> remover;

  OpenTrashFolder(const QString& trashFolder, quint32 uid)
      : files(OpenFolderPath(trashFolder + QStringLiteral("files/"), O_RDONLY)),
        info(OpenFolderPath(trashFolder + QStringLiteral("info/"), O_RDONLY)) {
    struct stat st;
    if (files.Valid() && ::fstat(files.Get(), &st) == 0)
      remover = std::make_unique<TreeRemover>(st.st_dev, uid_t(uid));
  }
};

// Whether the item's info file is as listed: the same regular file, or still
// no regular file at all when there was none.
bool InfoAsListed(int infoFd, const TrashItem& item, const AccessIdentity& who) {
  const QByteArray name = item.entry.nativeName + kInfoSuffix;
  FileEntry now;
  const bool regular = infoFd >= 0 && StatEntry(infoFd, name.constData(), who, &now) &&
                       now.kind == FileKind::Regular;
  return item.hasInfo ? regular && IsSameEntry(item.info, now) : !regular;
}

// The info file goes only while it is the one listed; a folder or anything
// else put there since stays.
bool RemoveInfo(int infoFd, const TrashItem& item, const AccessIdentity& who) {
  if (!item.hasInfo || infoFd < 0) return false;
  const QByteArray name = item.entry.nativeName + kInfoSuffix;
  FileEntry now;
  if (!StatEntry(infoFd, name.constData(), who, &now) || !IsSameEntry(item.info, now)) return false;
  return ::unlinkat(infoFd, name.constData(), 0) == 0;
}

class TrashItemRemover {
public:
  bool Remove(const TrashItem& item, EmptyTrashReport* report) {
    OpenTrashFolder& folder = FolderOf(item);
    if (!folder.remover) return Leave(item, DeleteResult::Vanished, report);
    if (!InfoAsListed(folder.info.Get(), item, who_)) return Leave(item, DeleteResult::Replaced, report);
    TreeRemover& remover = *folder.remover;
    const size_t leftBefore = remover.Left().size();
    const bool removed = remover.Remove(folder.files.Get(), item.entry.nativeName.constData(),
                                        item.filesPath, &item.entry);
    report->left.insert(report->left.end(), remover.Left().begin() + qsizetype(leftBefore),
                        remover.Left().end());
    if (!removed) return false;
    ++report->itemsRemoved;
    if (RemoveInfo(folder.info.Get(), item, who_)) ++report->infoFilesRemoved;
    return true;
  }

  void AddTotals(EmptyTrashReport* report) const {
    for (const auto& [path, folder] : folders_) {
      if (!folder.remover) continue;
      report->filesRemoved += folder.remover->FilesRemoved();
      report->bytesRemoved += folder.remover->BytesRemoved();
    }
  }

private:
  OpenTrashFolder& FolderOf(const TrashItem& item) {
    auto found = folders_.find(item.trashFolder);
    if (found == folders_.end())
      found = folders_.try_emplace(item.trashFolder, item.trashFolder, item.uid).first;
    return found->second;
  }

  static bool Leave(const TrashItem& item, DeleteResult reason, EmptyTrashReport* report) {
    if (reason != DeleteResult::Vanished) report->left.push_back({item.filesPath, DeleteResultText(reason)});
    return false;
  }

  const AccessIdentity who_ = AccessIdentity::Current();
  std::map<QString, OpenTrashFolder> folders_;
};

}  // namespace

EmptyTrashReport RemoveTrashItems(const std::vector<TrashItem>& items) {
  EmptyTrashReport report;
  TrashItemRemover remover;
  report.removed.reserve(items.size());
  for (const TrashItem& item : items) report.removed.push_back(remover.Remove(item, &report));
  remover.AddTotals(&report);
  return report;
}

}  // namespace platform
