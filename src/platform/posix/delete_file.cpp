#include "platform/delete_file.h"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include "platform/file_names.h"
#include "platform/posix/entry_stat.h"
#include "platform/posix/file_deleter_state.h"
#include "platform/posix/regular_file_guard.h"
#include "platform/posix/safe_path.h"
#include "platform/posix/unique_fd.h"

namespace platform {
namespace {

DeleteResult ResultOfOpenError(int error) {
  switch (error) {
    case ENOENT:
      return DeleteResult::Vanished;
    case ENOTDIR:
    case ELOOP:
      return DeleteResult::Redirected;
    case EACCES:
    case EPERM:
      return DeleteResult::PermissionDenied;
    default:
      return DeleteResult::Failed;
  }
}

DeleteResult RefusalForKind(FileKind kind) {
  switch (kind) {
    case FileKind::Directory:
      return DeleteResult::IsFolder;
    case FileKind::Other:
      return DeleteResult::SpecialFile;
    default:
      return DeleteResult::Deleted;  // no refusal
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

bool IsPlainName(QByteArrayView name) {
  return !name.isEmpty() && name != "." && name != "..";
}

DeleteResult Unlink(int parentFd, const char* name) {
  return ::unlinkat(parentFd, name, 0) == 0 ? DeleteResult::Deleted : ResultOfUnlinkError(errno);
}

}  // namespace

QString DeleteResultText(DeleteResult result) {
  switch (result) {
    case DeleteResult::Deleted:
      return QStringLiteral("deleted");
    case DeleteResult::Vanished:
      return QStringLiteral("vanished");
    case DeleteResult::InUse:
      return QStringLiteral("in use");
    case DeleteResult::ReadOnly:
      return QStringLiteral("read-only");
    case DeleteResult::SpecialFile:
      return QStringLiteral("special file");
    case DeleteResult::IsFolder:
      return QStringLiteral("is a folder");
    case DeleteResult::PermissionDenied:
      return QStringLiteral("permission denied");
    case DeleteResult::Redirected:
      return QStringLiteral("path redirected");
    case DeleteResult::Replaced:
      return QStringLiteral("replaced");
    case DeleteResult::Failed:
      return QStringLiteral("failed");
  }
  return QStringLiteral("failed");
}

DeleteResult ResultOfUnlinkError(int error) {
  switch (error) {
    case ENOENT:
      return DeleteResult::Vanished;
    case EACCES:
    case EPERM:
      return DeleteResult::PermissionDenied;  // also the sticky bit, immutable files
    case EROFS:
      return DeleteResult::ReadOnly;
    case EBUSY:
      return DeleteResult::InUse;
    case EISDIR:
      return DeleteResult::IsFolder;
    case ENOTDIR:
      return DeleteResult::Redirected;
    default:
      return DeleteResult::Failed;
  }
}

DeleteResult FileDeleter::State::Resolve(const QString& path, QByteArray* name) {
  bool ok = false;
  const QByteArray native = TextToNative(path, &ok);
  const qsizetype slash = native.lastIndexOf('/');
  if (!ok || slash < 0) return DeleteResult::Failed;
  *name = native.mid(slash + 1);
  if (parentPath && IsPlainName(*name) && QByteArrayView(native).first(slash) == *parentPath)
    return DeleteResult::Deleted;
  parentPath.reset();
  if (!SplitAbsolutePath(path, &components) || components.empty()) return DeleteResult::Failed;
  parentFd =
      std::make_shared<UniqueFd>(OpenFolderComponents(components, components.size() - 1, O_PATH));
  if (!parentFd->Valid()) return ResultOfOpenError(errno);
  *name = components.back();
  if (!native.endsWith('/')) parentPath = native.left(slash);
  return DeleteResult::Deleted;
}

DeleteResult FileDeleter::State::DeleteLooked(int folder, const char* name,
                                              const std::optional<FileIdentity>& expected) {
  FileEntry entry;
  if (!StatEntry(folder, name, who, &entry)) return ResultOfOpenError(errno);
  if (const DeleteResult r = RefusalForKind(entry.kind); r != DeleteResult::Deleted) return r;
  if (const DeleteResult r = CheckExpected(entry, expected); r != DeleteResult::Deleted) return r;
  UniqueFd lease;  // the guard's lease, held across the unlink
  if (entry.kind == FileKind::Regular) {
    if (const DeleteResult r = GuardRegularFile(folder, name, entry, breaksIgnored, &lease);
        r != DeleteResult::Deleted)
      return r;
  }
  return Unlink(folder, name);
}

DeleteResult FileDeleter::State::DeleteOpened(int folder, UniqueFd file, const char* name,
                                              const FileIdentity& expected) {
  FileEntry entry;
  if (!StatOpenEntry(file.Get(), name, who, &entry)) return DeleteResult::Failed;
  UniqueFd lease;
  if (const DeleteResult r = CheckOpened(std::move(file), entry, expected, &lease);
      r != DeleteResult::Deleted)
    return r;
  return Unlink(folder, name);
}

DeleteResult FileDeleter::State::DeleteNamed(int folder, const char* name,
                                             const std::optional<FileIdentity>& expected) {
  if (expected && expected->kind == FileKind::Regular) {
    UniqueFd file(OpenForProbe(folder, name));
    // When it does not open, looking first tells why.
    if (file.Valid()) return DeleteOpened(folder, std::move(file), name, *expected);
  }
  return DeleteLooked(folder, name, expected);
}

DeleteResult FileDeleter::State::CheckOpened(UniqueFd file, const FileEntry& entry,
                                             const FileIdentity& expected, UniqueFd* lease) {
  if (const DeleteResult r = RefusalForKind(entry.kind); r != DeleteResult::Deleted) return r;
  if (const DeleteResult r = CheckExpected(entry, expected); r != DeleteResult::Deleted) return r;
  return GuardOpenedRegularFile(std::move(file), entry, breaksIgnored, lease);
}

FileDeleter::FileDeleter() : state_(std::make_unique<State>()) {}
FileDeleter::~FileDeleter() = default;

DeleteResult FileDeleter::Delete(const QString& path, const std::optional<FileIdentity>& expected) {
  State& s = *state_;
  QByteArray name;
  if (const DeleteResult r = s.Resolve(path, &name); r != DeleteResult::Deleted) return r;
  return s.DeleteNamed(s.parentFd->Get(), name.constData(), expected);
}

DeleteResult DeleteFile(const QString& path, const std::optional<FileIdentity>& expected) {
  return FileDeleter().Delete(path, expected);
}

}  // namespace platform
