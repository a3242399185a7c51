#pragma once

#include "platform/folder_walker.h"
#include "platform/posix/access_identity.h"
#include "platform/posix/folder_listing.h"
#include "platform/posix/unique_fd.h"

#include <QByteArray>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

using SharedFd = std::shared_ptr<UniqueFd>;

struct FolderId {
  quint64 device = 0;
  quint64 inode = 0;
};

// Identity of an open folder and whether it is the root of a mount.
bool IdentifyFolder(int fd, FolderId* id, bool* mountRoot);

// One subfolder opened relative to its parent's descriptor, never through a
// symlink, and read only when it lies on the walk's own device and is not the
// root of a mount: what a walk may enter is decided before anything is read.
struct FolderRead {
  SharedFd parent;
  QByteArray name;
  int depth = 0;  // nesting level of the folder itself

  SharedFd fd;
  FolderId id;
  bool opened = false;
  bool mountRoot = false;
  FolderListing listing;

  // Where the read stands in a FolderReadAhead (guarded by its lock).
  enum class State { Queued, Reading, Done, Finished } state = State::Queued;

  void Run(quint64 device, const EntryHint* statHint, const AccessIdentity& who);
};

// Reads posted folders on threads of their own (one per processor, at most
// a few) while the walk goes on, a bounded number ahead. The walk takes each read when it enters that folder
// (waiting only for one already being read; one not started yet it reads
// itself) and drops those it passes by.
class FolderReadAhead {
public:
  FolderReadAhead(quint64 device, EntryHint statHint, const AccessIdentity& who);
  ~FolderReadAhead();
  FolderReadAhead(const FolderReadAhead&) = delete;
  FolderReadAhead& operator=(const FolderReadAhead&) = delete;

  // Read before anything posted earlier, in the given order: the walk
  // enters the newest folder's subfolders first.
  void Post(const std::vector<std::shared_ptr<FolderRead>>& reads);
  // True when the read is done (by this thread); false when it had not
  // started and now never will.
  bool Take(const std::shared_ptr<FolderRead>& read);
  void Drop(const std::shared_ptr<FolderRead>& read);

  const EntryHint* StatHint() const { return statHint_ ? &statHint_ : nullptr; }

private:
  using State = FolderRead::State;
  void Loop();

  const quint64 device_;
  const EntryHint statHint_;
  const AccessIdentity who_;
  std::mutex mutex_;
  std::condition_variable work_;
  std::condition_variable finished_;
  std::deque<std::shared_ptr<FolderRead>> queue_;
  int done_ = 0;  // read and not yet taken
  bool quit_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace platform
