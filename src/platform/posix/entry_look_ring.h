#pragma once

#include <linux/io_uring.h>
#include <sys/stat.h>

#include <cstddef>

namespace platform {

// One entry's look: filled when looked is true.
struct EntryLook {
  struct statx st;
  bool looked = false;
};

// Prepares a look (statx) at path relative to fd with flags and the fields
// of EntryStatMask, into *look.
void PrepareLook(io_uring_sqe* sqe, int fd, const char* path, int flags, struct statx* look);

// Looks at count entries of the folder dirFd (names[i], NUL-terminated) the
// way StatEntry does, never following a symlink nor triggering an automount,
// in rounds of one system call through this thread's submission ring. An
// entry whose look failed (it vanished) is left not looked. Returns false
// where the kernel gives this thread no ring or refuses a round: the caller
// then looks one by one.
bool LookAtEntries(int dirFd, const char* const* names, size_t count, EntryLook* looks);

}  // namespace platform
