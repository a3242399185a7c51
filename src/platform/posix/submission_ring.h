#pragma once

#include <linux/io_uring.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

// A kernel submission ring (io_uring) driven with plain system calls: many
// file operations handed over and waited for with one call. The programs
// work without it: Create gives null where the kernel or a sandbox refuses
// rings, and callers then make the calls one by one.
class SubmissionRing {
 public:
  // Only the thread that makes the first round may make the later ones.
  static std::unique_ptr<SubmissionRing> Create(unsigned entries);
  ~SubmissionRing();
  SubmissionRing(const SubmissionRing&) = delete;
  SubmissionRing& operator=(const SubmissionRing&) = delete;

  // False in a process forked after the ring was made: the child shares the
  // ring's memory with its parent and must make a ring of its own (dropping
  // this one touches only the child's mapping and descriptor).
  bool MadeInThisProcess() const;

  // Whether the kernel knows every one of these operations (IORING_OP_...).
  bool Supports(const std::vector<int>& ops) const;

  // How many operations one round may hold.
  unsigned Capacity() const { return entries_; }

  // The next operation of this round, zeroed, with its user data set; null
  // when the round is full.
  io_uring_sqe* Add(std::uint64_t userData);

  // Hands the round's operations over and waits until every one is done,
  // giving each one's user data and result (a negated errno on failure) to
  // done. False when the kernel refused the round; operations whose result
  // never came are then unknown.
  bool Run(const std::function<void(std::uint64_t, int)>& done);

 private:
  SubmissionRing() = default;
  bool Map(int fd, const io_uring_params& params);

  int fd_ = -1;
  unsigned forks_ = 0;  // forks counted when the ring was made
  unsigned entries_ = 0;
  void* ring_ = nullptr;  // the submission and completion rings
  std::size_t ringSize_ = 0;
  void* completions_ = nullptr;  // a second mapping on kernels without a single one
  std::size_t completionsSize_ = 0;
  io_uring_sqe* sqes_ = nullptr;
  std::size_t sqesSize_ = 0;
  unsigned* sqHead_ = nullptr;
  unsigned* sqTail_ = nullptr;
  unsigned sqMask_ = 0;
  unsigned* sqArray_ = nullptr;
  unsigned* cqHead_ = nullptr;
  unsigned* cqTail_ = nullptr;
  unsigned cqMask_ = 0;
  io_uring_cqe* cqes_ = nullptr;
  unsigned queued_ = 0;  // added since the last round
};

// A ring made at its first use and kept for the next rounds: made again in a
// process forked since, and not at all where the kernel refuses rings, gives
// fewer entries or lacks one of the operations.
class KeptRing {
 public:
  KeptRing(unsigned entries, std::vector<int> ops) : entries_(entries), ops_(std::move(ops)) {}

  // Null without a ring.
  SubmissionRing* Get();
  SubmissionRing* operator->() const { return ring_.get(); }
  bool Held() const { return ring_ != nullptr; }
  // After a refused round: no ring from now on, the calls go one by one.
  void Refuse() { ring_.reset(); }
  // Made again at the next Get (for another thread).
  void Renew() {
    ring_.reset();
    tried_ = false;
  }

 private:
  unsigned entries_;
  std::vector<int> ops_;
  bool tried_ = false;
  std::unique_ptr<SubmissionRing> ring_;
};

}  // namespace platform
