#pragma once

#include "platform/posix/access_identity.h"
#include "platform/posix/open_file_probe.h"
#include "platform/trash.h"

#include <QString>
#include <QtGlobal>

#include <sys/types.h>

#include <vector>

namespace platform {

// Removes one entry and, for a real folder, everything in it, relative to the
// folder descriptor parentFd. Never follows a symlink (a link is removed as
// itself) and never enters a folder on another file system than device. The
// user's own folders that lack write permission are made writable first, so
// a read-only tree in a trash folder can still be emptied; the files in it
// follow the rules of every delete: a special file, a file the user may not
// write and a file held open by another process are left and reported.
class TreeRemover {
public:
  TreeRemover(quint64 device, uid_t uid) : device_(device), uid_(uid) {}

  // True when nothing of the entry is left. pathText names the entry in
  // reports. With expected, the entry is removed only while it is still the
  // one seen (IsSameEntry); else it stays as replaced, and one already gone
  // gives false with nothing left to report.
  bool Remove(int parentFd, const char* name, const QString& pathText,
              const FileEntry* expected = nullptr);

  qint64 FilesRemoved() const { return files_; }
  qint64 BytesRemoved() const { return bytes_; }
  const std::vector<TrashLeftover>& Left() const { return left_; }

private:
  struct Place;

  bool RemoveFolder(int parentFd, const Place& place, quint64 inode, bool makeUsable, int depth);
  bool RemoveEntry(int parentFd, const Place& place, int depth);
  bool Leave(const Place& place, const QString& reason);

  quint64 device_;
  const FileEntry* expected_ = nullptr;  // the entry Remove was asked for, at depth 0
  uid_t uid_;
  AccessIdentity who_ = AccessIdentity::Current();
  const bool breaksIgnored_ = LeaseBreakSignalIgnored();
  qint64 files_ = 0;
  qint64 bytes_ = 0;
  std::vector<TrashLeftover> left_;
};

// Whether now is still the entry seen: the same file (device, inode, kind),
// unchanged since (modification and change time, and the size of anything
// but a folder, whose listed size is what it holds).
bool IsSameEntry(const FileEntry& seen, const FileEntry& now);

// The names in an open folder, "." and ".." left out (read through a
// duplicate, so folderFd stays usable).
std::vector<QByteArray> ReadFolderNames(int folderFd);

}  // namespace platform
