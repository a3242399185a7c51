#pragma once

#include "platform/file_entry.h"

#include <QString>

#include <cstddef>

#include <memory>
#include <optional>

// Deleting one file the way a cleaner must: only a regular file or a symlink
// (the link itself), only when the current user may write it and no other
// process holds it open, and only through real folders. Every parent folder
// is opened from "/" without following symlinks and the name is removed
// relative to the last one, so a folder swapped for a symlink after a scan
// cannot redirect the delete.
namespace platform {

enum class DeleteResult {
  Deleted,
  Vanished,          // nothing of that name any more
  InUse,             // another process holds the file open
  ReadOnly,          // the current user may not write the file (or its volume is read-only)
  SpecialFile,       // socket, FIFO or device
  IsFolder,
  PermissionDenied,  // the folder refuses the removal
  Redirected,        // a parent is a symlink or not a folder, or the path is not absolute and plain
  Replaced,          // the entry is no longer the one the caller saw
  Failed,            // any other error
};

// One file to delete: path, and the entry the caller saw (see FileDeleter).
struct DeleteRequest {
  QString path;
  std::optional<FileIdentity> expected;
};

// A short English word for reports ("deleted", "in use", ...).
QString DeleteResultText(DeleteResult result);

// Deletes many files; keeps the folder it opened last, so deleting the files
// of one folder resolves that folder once. A kept folder is the real folder
// that was resolved, whatever is renamed afterwards, so it never redirects.
class FileDeleter {
public:
  FileDeleter();
  ~FileDeleter();
  FileDeleter(const FileDeleter&) = delete;
  FileDeleter& operator=(const FileDeleter&) = delete;

  // path: absolute, no "." or ".." components. expected: the entry the caller
  // saw; a different kind or inode is refused.
  DeleteResult Delete(const QString& path, const std::optional<FileIdentity>& expected = {});

  // Deletes count files with the same checks, results[i] for requests[i].
  // Where the kernel allows it, the files a scan saw as regular files are
  // opened, looked at and removed in rounds of one system call each; only
  // the check for other holders is made file by file.
  void DeleteRun(const DeleteRequest* requests, size_t count, DeleteResult* results);

private:
  struct State;
  std::unique_ptr<State> state_;
};

// One delete with a fresh FileDeleter.
DeleteResult DeleteFile(const QString& path, const std::optional<FileIdentity>& expected = {});

}  // namespace platform
