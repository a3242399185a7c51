#include "platform/posix/entry_look_ring.h"

#include "platform/posix/entry_stat.h"
#include "platform/posix/submission_ring.h"

#include <fcntl.h>

#include <algorithm>
#include <cstdint>

namespace platform {
namespace {

constexpr unsigned kRoundSize = 128;

// Made at the thread's first look; it ends with its thread.
thread_local KeptRing threadRing(kRoundSize, {IORING_OP_STATX});

}  // namespace

void PrepareLook(io_uring_sqe* sqe, int fd, const char* path, int flags, struct statx* look) {
  sqe->opcode = IORING_OP_STATX;
  sqe->fd = fd;
  sqe->addr = reinterpret_cast<std::uintptr_t>(path);
  sqe->len = EntryStatMask();
  sqe->off = reinterpret_cast<std::uintptr_t>(look);
  sqe->statx_flags = std::uint32_t(flags);
}

bool LookAtEntries(int dirFd, const char* const* names, size_t count, EntryLook* looks) {
  SubmissionRing* ring = threadRing.Get();
  if (!ring) return false;
  for (size_t i = 0; i < count; ++i) looks[i].looked = false;
  for (size_t begin = 0; begin < count; begin += kRoundSize) {
    const size_t end = std::min(count, begin + kRoundSize);
    for (size_t i = begin; i < end; ++i)
      PrepareLook(ring->Add(i), dirFd, names[i], AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT,
                  &looks[i].st);
    // A refused round cannot be told from vanished entries: the caller
    // looks again one by one, and this thread makes no more rounds.
    if (!ring->Run([&](std::uint64_t i, int res) { looks[i].looked = res == 0; })) {
      threadRing.Refuse();
      return false;
    }
  }
  return true;
}

}  // namespace platform
