#include "platform/posix/folder_read_ahead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <algorithm>

namespace platform {
namespace {

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
// Folders read and waiting to be entered: enough to keep the reader busy
// while the walk works through a few folders, and a bounded number of
// descriptors and listings in memory.
constexpr int kReadAhead = 24;
constexpr unsigned kMaxReaders = 4;

unsigned ReaderCount() {
  return std::clamp(std::thread::hardware_concurrency(), 1u, kMaxReaders);
}

}  // namespace

bool IdentifyFolder(int fd, FolderId* id, bool* mountRoot) {
  struct statx st;
  if (::statx(fd, "", AT_EMPTY_PATH, STATX_TYPE | STATX_INO, &st) != 0 || !S_ISDIR(st.stx_mode))
    return false;
  id->device = makedev(st.stx_dev_major, st.stx_dev_minor);
  id->inode = st.stx_ino;
  *mountRoot = (st.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) &&
               (st.stx_attributes & STATX_ATTR_MOUNT_ROOT);
  return true;
}

void FolderRead::Run(quint64 device, const EntryHint* statHint, const AccessIdentity& who) {
  fd = std::make_shared<UniqueFd>(::openat(parent->Get(), name.constData(), kFolderFlags));
  opened = fd->Valid() && IdentifyFolder(fd->Get(), &id, &mountRoot);
  if (!opened || mountRoot || id.device != device) {
    fd.reset();
    return;
  }
  listing.Read(fd->Get(), depth, statHint, who);
}

FolderReadAhead::FolderReadAhead(quint64 device, EntryHint statHint, const AccessIdentity& who)
    : device_(device), statHint_(std::move(statHint)), who_(who) {
  for (unsigned i = ReaderCount(); i > 0; --i) threads_.emplace_back([this] { Loop(); });
}

FolderReadAhead::~FolderReadAhead() {
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
  }
  work_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void FolderReadAhead::Post(const std::vector<std::shared_ptr<FolderRead>>& reads) {
  if (reads.empty()) return;
  {
    std::lock_guard lock(mutex_);
    for (auto it = reads.rbegin(); it != reads.rend(); ++it) {
      (*it)->state = State::Queued;
      queue_.push_front(*it);
    }
  }
  work_.notify_all();
}

bool FolderReadAhead::Take(const std::shared_ptr<FolderRead>& read) {
  std::unique_lock lock(mutex_);
  if (read->state == State::Queued) {
    read->state = State::Finished;  // left in the queue; the reader passes it by
    return false;
  }
  finished_.wait(lock, [&] { return read->state != State::Reading; });
  if (read->state != State::Done) return false;
  read->state = State::Finished;
  --done_;
  lock.unlock();
  work_.notify_one();
  return true;
}

void FolderReadAhead::Drop(const std::shared_ptr<FolderRead>& read) {
  std::unique_lock lock(mutex_);
  const bool wasDone = read->state == State::Done;
  read->state = State::Finished;  // a read in progress is not counted when it ends
  if (!wasDone) return;
  --done_;
  read->fd.reset();
  lock.unlock();
  work_.notify_one();
}

void FolderReadAhead::Loop() {
  for (;;) {
    std::shared_ptr<FolderRead> read;
    {
      std::unique_lock lock(mutex_);
      work_.wait(lock, [&] { return quit_ || (!queue_.empty() && done_ < kReadAhead); });
      if (quit_) return;
      read = std::move(queue_.front());
      queue_.pop_front();
      if (read->state != State::Queued) continue;
      read->state = State::Reading;
    }
    read->Run(device_, StatHint(), who_);
    std::lock_guard lock(mutex_);
    if (read->state == State::Reading) {
      read->state = State::Done;
      ++done_;
    } else {
      read->fd.reset();  // dropped meanwhile
    }
    finished_.notify_all();
  }
}

}  // namespace platform
