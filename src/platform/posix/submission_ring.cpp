#include "platform/posix/submission_ring.h"

#include <errno.h>
#include <pthread.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <vector>

namespace platform {
namespace {

template <typename T>
T* At(void* base, std::size_t offset) {
  return reinterpret_cast<T*>(static_cast<char*>(base) + offset);
}

void* MapRegion(int fd, std::size_t size, off_t offset) {
  void* p = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_POPULATE, fd, offset);
  return p == MAP_FAILED ? nullptr : p;
}

// One thread submits, and the completions of work the kernel's helper
// threads finish are collected only when that thread waits: no wake-up of
// it per finished operation. Kernels before 6.1 lack these flags.
constexpr unsigned kQuietFlags = IORING_SETUP_SINGLE_ISSUER | IORING_SETUP_DEFER_TASKRUN;

// Counts the forks this process came from (see MadeInThisProcess).
std::atomic<unsigned> forks{0};

unsigned ForksSoFar() {
  static const bool watching = [] {
    ::pthread_atfork(nullptr, nullptr, [] { forks.fetch_add(1, std::memory_order_relaxed); });
    return true;
  }();
  (void)watching;
  return forks.load(std::memory_order_relaxed);
}

int SetUp(unsigned entries, unsigned flags, io_uring_params* params) {
  ::memset(params, 0, sizeof *params);
  params->flags = flags;
  return int(::syscall(__NR_io_uring_setup, entries, params));
}

}  // namespace

std::unique_ptr<SubmissionRing> SubmissionRing::Create(unsigned entries) {
  io_uring_params params;
  int fd = SetUp(entries, kQuietFlags, &params);
  if (fd < 0 && errno == EINVAL) fd = SetUp(entries, 0, &params);
  if (fd < 0) return nullptr;
  std::unique_ptr<SubmissionRing> ring(new SubmissionRing);
  ring->fd_ = fd;
  ring->forks_ = ForksSoFar();
  if (!ring->Map(fd, params)) return nullptr;
  return ring;
}

bool SubmissionRing::Map(int fd, const io_uring_params& p) {
  entries_ = p.sq_entries;
  const std::size_t sqSize = p.sq_off.array + p.sq_entries * sizeof(unsigned);
  const std::size_t cqSize = p.cq_off.cqes + p.cq_entries * sizeof(io_uring_cqe);
  const bool single = p.features & IORING_FEAT_SINGLE_MMAP;
  ringSize_ = single ? std::max(sqSize, cqSize) : sqSize;
  ring_ = MapRegion(fd, ringSize_, IORING_OFF_SQ_RING);
  if (!ring_) return false;
  void* cq = ring_;
  if (!single) {
    completionsSize_ = cqSize;
    completions_ = MapRegion(fd, cqSize, IORING_OFF_CQ_RING);
    if (!completions_) return false;
    cq = completions_;
  }
  sqesSize_ = p.sq_entries * sizeof(io_uring_sqe);
  sqes_ = static_cast<io_uring_sqe*>(MapRegion(fd, sqesSize_, IORING_OFF_SQES));
  if (!sqes_) return false;
  sqHead_ = At<unsigned>(ring_, p.sq_off.head);
  sqTail_ = At<unsigned>(ring_, p.sq_off.tail);
  sqMask_ = *At<unsigned>(ring_, p.sq_off.ring_mask);
  sqArray_ = At<unsigned>(ring_, p.sq_off.array);
  cqHead_ = At<unsigned>(cq, p.cq_off.head);
  cqTail_ = At<unsigned>(cq, p.cq_off.tail);
  cqMask_ = *At<unsigned>(cq, p.cq_off.ring_mask);
  cqes_ = At<io_uring_cqe>(cq, p.cq_off.cqes);
  return true;
}

SubmissionRing::~SubmissionRing() {
  if (sqes_) ::munmap(sqes_, sqesSize_);
  if (completions_) ::munmap(completions_, completionsSize_);
  if (ring_) ::munmap(ring_, ringSize_);
  if (fd_ >= 0) ::close(fd_);
}

bool SubmissionRing::MadeInThisProcess() const { return forks_ == ForksSoFar(); }

bool SubmissionRing::Supports(const std::vector<int>& ops) const {
  constexpr unsigned kOps = 256;
  std::vector<char> buffer(sizeof(io_uring_probe) + kOps * sizeof(io_uring_probe_op), 0);
  auto* probe = reinterpret_cast<io_uring_probe*>(buffer.data());
  if (::syscall(__NR_io_uring_register, fd_, IORING_REGISTER_PROBE, probe, kOps) < 0) return false;
  for (const int op : ops) {
    if (op > probe->last_op || !(probe->ops[op].flags & IO_URING_OP_SUPPORTED)) return false;
  }
  return true;
}

io_uring_sqe* SubmissionRing::Add(std::uint64_t userData) {
  if (queued_ >= entries_) return nullptr;
  // Rounds are waited for in full, so the kernel has taken every earlier entry.
  const unsigned tail = *sqTail_ + queued_;
  const unsigned index = tail & sqMask_;
  sqArray_[index] = index;
  io_uring_sqe* sqe = &sqes_[index];
  ::memset(sqe, 0, sizeof *sqe);
  sqe->user_data = userData;
  ++queued_;
  return sqe;
}

bool SubmissionRing::Run(const std::function<void(std::uint64_t, int)>& done) {
  const unsigned count = queued_;
  queued_ = 0;
  if (count == 0) return true;
  __atomic_store_n(sqTail_, *sqTail_ + count, __ATOMIC_RELEASE);
  unsigned toSubmit = count;
  unsigned completed = 0;
  while (completed < count) {
    const long taken = ::syscall(__NR_io_uring_enter, fd_, toSubmit, count - completed,
                                 IORING_ENTER_GETEVENTS, nullptr, 0);
    if (taken < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      return false;
    }
    toSubmit -= std::min<unsigned>(toSubmit, unsigned(taken));
    unsigned head = *cqHead_;
    const unsigned tail = __atomic_load_n(cqTail_, __ATOMIC_ACQUIRE);
    for (; head != tail; ++head, ++completed) {
      const io_uring_cqe& cqe = cqes_[head & cqMask_];
      done(cqe.user_data, cqe.res);
    }
    __atomic_store_n(cqHead_, head, __ATOMIC_RELEASE);
  }
  return true;
}

SubmissionRing* KeptRing::Get() {
  if (ring_ && !ring_->MadeInThisProcess()) Renew();
  if (!tried_) {
    tried_ = true;
    ring_ = SubmissionRing::Create(entries_);
    if (ring_ && (ring_->Capacity() < entries_ || !ring_->Supports(ops_))) ring_.reset();
  }
  return ring_.get();
}

}  // namespace platform
