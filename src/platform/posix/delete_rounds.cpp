#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>

#include "platform/posix/entry_look_ring.h"
#include "platform/posix/entry_stat.h"
#include "platform/posix/file_deleter_state.h"

// FileDeleter's rounds: the files of a run handed to the kernel together.
namespace platform {
namespace {

void PrepareOpen(io_uring_sqe* sqe, int folder, const char* name) {
  sqe->opcode = IORING_OP_OPENAT;
  sqe->fd = folder;
  sqe->addr = reinterpret_cast<std::uintptr_t>(name);
  sqe->open_flags = ProbeOpenFlags();
}

void PrepareUnlink(io_uring_sqe* sqe, int folder, const char* name) {
  sqe->opcode = IORING_OP_UNLINKAT;
  sqe->fd = folder;
  sqe->addr = reinterpret_cast<std::uintptr_t>(name);
}

void PrepareClose(io_uring_sqe* sqe, int fd) {
  sqe->opcode = IORING_OP_CLOSE;
  sqe->fd = fd;
}

// A number of the calling thread, never given to another thread of the
// process (thread ids and handles are reused once a thread has ended).
std::uint64_t ThisThread() {
  static std::atomic<std::uint64_t> made{0};
  thread_local const std::uint64_t number = ++made;
  return number;
}

}  // namespace

// Older kernels lack some of the operations: the calls go one by one then.
SubmissionRing* FileDeleter::State::Ring() {
  const std::uint64_t thread = ThisThread();
  if (thread != ringThread) {
    if (ring.Held()) ring.Renew();
    ringThread = thread;
  }
  return ring.Get();
}

void FileDeleter::DeleteRun(const DeleteRequest* requests, size_t count, DeleteResult* results) {
  State& s = *state_;
  for (size_t begin = 0; begin < count; begin += kRound) {
    const size_t n = std::min(kRound, count - begin);
    if (SubmissionRing* ring = s.Ring(); ring) {
      s.DeleteRound(requests + begin, n, results + begin);
      continue;
    }
    for (size_t i = begin; i < begin + n; ++i)
      results[i] = Delete(requests[i].path, requests[i].expected);
  }
}

// The files of a round go through the same steps as one file, each step for
// the whole round at once: open, look, check (one by one: the lease is a
// call of its own), remove. A file that drops out of a step has its result.
void FileDeleter::State::DeleteRound(const DeleteRequest* requests, size_t count,
                                     DeleteResult* results) {
  items.assign(count, RunItem{});
  bool ok = OpenRound(requests, results) && LookRound(results);
  if (ok) {
    CheckRound(requests, results);
    ok = RemoveRound(results);
    RunDeferred(requests, results);
  } else {
    Abandon(results);
  }
  if (!ok) ring.Refuse();  // refused once: one call per step from now on
  for (RunItem& item : items) item.folder.reset();
}

// Files met twice in a round go after it, one by one, as they would have.
void FileDeleter::State::RunDeferred(const DeleteRequest* requests, DeleteResult* results) {
  for (size_t i = 0; i < items.size(); ++i) {
    const RunItem& item = items[i];
    if (item.deferred)
      results[i] = DeleteNamed(item.folder->Get(), item.name.constData(), requests[i].expected);
  }
}

// After the kernel refused a step: the files still open are closed and left.
void FileDeleter::State::Abandon(DeleteResult* results) {
  for (size_t i = 0; i < items.size(); ++i) {
    RunItem& item = items[i];
    if (item.done) continue;
    item.done = true;
    if (item.fd >= 0) ::close(item.fd);
    results[i] = DeleteResult::Failed;
  }
}

bool FileDeleter::State::OpenRound(const DeleteRequest* requests, DeleteResult* results) {
  for (size_t i = 0; i < items.size(); ++i) {
    RunItem& item = items[i];
    item.done = true;
    const std::optional<FileIdentity>& expected = requests[i].expected;
    if (const DeleteResult r = Resolve(requests[i].path, &item.name); r != DeleteResult::Deleted) {
      results[i] = r;
      continue;
    }
    item.folder = parentFd;
    if (!expected || expected->kind != FileKind::Regular) {
      results[i] = DeleteLooked(item.folder->Get(), item.name.constData(), expected);
      continue;
    }
    item.done = false;
    PrepareOpen(ring->Add(i), item.folder->Get(), item.name.constData());
  }
  const bool ran = ring->Run([&](std::uint64_t i, int res) { items[i].fd = res; });
  for (size_t i = 0; i < items.size(); ++i) {
    RunItem& item = items[i];
    if (item.done) continue;
    if (item.fd >= 0) continue;
    item.done = true;
    // Not opened (or not known): looking first tells why.
    results[i] = ran ? DeleteLooked(item.folder->Get(), item.name.constData(), requests[i].expected)
                     : DeleteResult::Failed;
  }
  return ran;
}

bool FileDeleter::State::LookRound(DeleteResult* results) {
  for (size_t i = 0; i < items.size(); ++i)
    if (!items[i].done) PrepareLook(ring->Add(i), items[i].fd, "", AT_EMPTY_PATH, &items[i].look);
  const bool ran = ring->Run([&](std::uint64_t i, int res) { items[i].looked = res == 0; });
  for (size_t i = 0; i < items.size(); ++i) {
    RunItem& item = items[i];
    if (item.done || item.looked) continue;
    item.done = true;
    ::close(item.fd);
    results[i] = DeleteResult::Failed;
  }
  return ran;
}

// Whether an earlier file of the round still in it is the same file (the
// same name twice, or a hard link): its open descriptor would make this
// one's lease fail.
bool FileDeleter::State::SameFileEarlier(size_t index) const {
  const struct statx& look = items[index].look;
  for (size_t j = 0; j < index; ++j) {
    const RunItem& other = items[j];
    if (!other.done && !other.deferred && other.look.stx_ino == look.stx_ino &&
        other.look.stx_dev_major == look.stx_dev_major &&
        other.look.stx_dev_minor == look.stx_dev_minor)
      return true;
  }
  return false;
}

void FileDeleter::State::CheckRound(const DeleteRequest* requests, DeleteResult* results) {
  // Before any lease: each open descriptor of the round counts as a holder.
  for (size_t i = 0; i < items.size(); ++i) {
    RunItem& item = items[i];
    if (item.done || !SameFileEarlier(i)) continue;
    ::close(item.fd);
    item.fd = -1;
    item.deferred = item.done = true;
  }
  for (size_t i = 0; i < items.size(); ++i) {
    RunItem& item = items[i];
    if (item.done) continue;
    FileEntry entry;
    EntryOfStat(item.look, item.name.constData(), who, &entry);
    UniqueFd lease;
    const DeleteResult r = CheckOpened(UniqueFd(item.fd), entry, *requests[i].expected, &lease);
    item.fd = lease.Release();
    if (r != DeleteResult::Deleted) {
      item.done = true;
      results[i] = r;
    }
  }
}

// The lease of a file is let go only after its name is gone.
bool FileDeleter::State::RemoveRound(DeleteResult* results) {
  for (size_t i = 0; i < items.size(); ++i) {
    RunItem& item = items[i];
    if (item.done) continue;
    results[i] = DeleteResult::Failed;  // until the kernel says
    io_uring_sqe* unlink = ring->Add(i << 1);
    PrepareUnlink(unlink, item.folder->Get(), item.name.constData());
    if (item.fd >= 0) {
      unlink->flags |= IOSQE_IO_HARDLINK;  // closed whatever the unlink gives
      PrepareClose(ring->Add((i << 1) | 1), item.fd);
    }
  }
  return ring->Run([&](std::uint64_t data, int res) {
    if (data & 1) return;
    results[data >> 1] = res == 0 ? DeleteResult::Deleted : ResultOfUnlinkError(-res);
  });
}

}  // namespace platform
