#include "platform/delete_file.h"

#include "platform/posix/access_identity.h"
#include "platform/posix/entry_stat.h"
#include "platform/posix/open_file_probe.h"
#include "platform/posix/regular_file_guard.h"
#include "platform/posix/safe_path.h"
#include "platform/posix/unique_fd.h"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace platform {
namespace {

DeleteResult ResultOfOpenError(int error) {
  switch (error) {
    case ENOENT: return DeleteResult::Vanished;
    case ENOTDIR:
    case ELOOP: return DeleteResult::Redirected;
    case EACCES:
    case EPERM: return DeleteResult::PermissionDenied;
    default: return DeleteResult::Failed;
  }
}

DeleteResult ResultOfUnlinkError(int error) {
  switch (error) {
    case ENOENT: return DeleteResult::Vanished;
    case EACCES:
    case EPERM: return DeleteResult::PermissionDenied;  // also the sticky bit, immutable files
    case EROFS: return DeleteResult::ReadOnly;
    case EBUSY: return DeleteResult::InUse;
    case EISDIR: return DeleteResult::IsFolder;
    case ENOTDIR: return DeleteResult::Redirected;
    default: return DeleteResult::Failed;
  }
}

DeleteResult RefusalForKind(FileKind kind) {
  switch (kind) {
    case FileKind::Directory: return DeleteResult::IsFolder;
    case FileKind::Other: return DeleteResult::SpecialFile;
    default: return DeleteResult::Deleted;  // no refusal
  }
}

// An entry of another kind than the one seen is refused for what it is now,
// a different entry of the same kind as replaced.
DeleteResult CheckExpected(const FileEntry& now, const std::optional<FileIdentity>& expected) {
  if (!expected) return DeleteResult::Deleted;
  if (now.kind != expected->kind) {
    const DeleteResult refusal = RefusalForKind(now.kind);
    return refusal == DeleteResult::Deleted ? DeleteResult::Replaced : refusal;
  }
  if (now.device != expected->device || now.inode != expected->inode) return DeleteResult::Replaced;
  return DeleteResult::Deleted;
}

DeleteResult Unlink(int parentFd, const char* name) {
  return ::unlinkat(parentFd, name, 0) == 0 ? DeleteResult::Deleted : ResultOfUnlinkError(errno);
}

}  // namespace

QString DeleteResultText(DeleteResult result) {
  switch (result) {
    case DeleteResult::Deleted: return QStringLiteral("deleted");
    case DeleteResult::Vanished: return QStringLiteral("vanished");
    case DeleteResult::InUse: return QStringLiteral("in use");
    case DeleteResult::ReadOnly: return QStringLiteral("read-only");
    case DeleteResult::SpecialFile: return QStringLiteral("special file");
    case DeleteResult::IsFolder: return QStringLiteral("is a folder");
    case DeleteResult::PermissionDenied: return QStringLiteral("permission denied");
    case DeleteResult::Redirected: return QStringLiteral("path redirected");
    case DeleteResult::Replaced: return QStringLiteral("replaced");
    case DeleteResult::Failed: return QStringLiteral("failed");
  }
  return QStringLiteral("failed");
}

struct FileDeleter::State {
  AccessIdentity who = AccessIdentity::Current();
  const bool breaksIgnored = LeaseBreakSignalIgnored();
  std::vector<QByteArray> components;
  std::vector<QByteArray> parent;  // the components parentFd was opened for
  UniqueFd parentFd;

  // Opens the parent folder of the path in components, or reuses it.
  DeleteResult OpenParent() {
    const size_t count = components.size() - 1;
    if (parentFd.Valid() && parent.size() == count &&
        std::equal(parent.begin(), parent.end(), components.begin()))
      return DeleteResult::Deleted;
    parentFd.Reset(OpenFolderComponents(components, count, O_PATH));
    if (!parentFd.Valid()) {
      const int error = errno;
      parent.clear();
      return ResultOfOpenError(error);
    }
    parent.assign(components.begin(), components.begin() + qsizetype(count));
    return DeleteResult::Deleted;
  }
};

FileDeleter::FileDeleter() : state_(std::make_unique<State>()) {}
FileDeleter::~FileDeleter() = default;

DeleteResult FileDeleter::Delete(const QString& path, const std::optional<FileIdentity>& expected) {
  State& s = *state_;
  if (!SplitAbsolutePath(path, &s.components) || s.components.empty()) return DeleteResult::Failed;
  if (const DeleteResult r = s.OpenParent(); r != DeleteResult::Deleted) return r;

  const char* name = s.components.back().constData();
  FileEntry entry;
  if (!StatEntry(s.parentFd.Get(), name, s.who, &entry)) return ResultOfOpenError(errno);
  if (const DeleteResult r = RefusalForKind(entry.kind); r != DeleteResult::Deleted) return r;
  if (const DeleteResult r = CheckExpected(entry, expected); r != DeleteResult::Deleted) return r;
  UniqueFd lease;  // the guard's lease, held across the unlink
  if (entry.kind == FileKind::Regular) {
    if (const DeleteResult r = GuardRegularFile(s.parentFd.Get(), name, entry, s.breaksIgnored, &lease);
        r != DeleteResult::Deleted)
      return r;
  }
  return Unlink(s.parentFd.Get(), name);
}

DeleteResult DeleteFile(const QString& path, const std::optional<FileIdentity>& expected) {
  return FileDeleter().Delete(path, expected);
}

}  // namespace platform
