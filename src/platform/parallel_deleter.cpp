#include "platform/parallel_deleter.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace platform {
namespace {

// Consecutive files mostly share a folder: a thread keeps the folder it
// resolved for the files of its chunk.
constexpr size_t kChunk = 64;
// A run this short is not worth waking the other threads for.
constexpr size_t kMinParallel = 2 * kChunk;
constexpr int kMaxThreads = 4;

int ThreadsFor(int wanted) {
  if (wanted > 0) return wanted;
  const int processors = int(std::thread::hardware_concurrency());
  return std::clamp(processors, 1, kMaxThreads);
}

}  // namespace

struct ParallelDeleter::State {
  std::vector<std::unique_ptr<FileDeleter>> deleters;  // [0] is the caller's
  std::vector<std::thread> workers;
  std::mutex mutex;
  std::condition_variable wake;
  std::condition_variable done;
  quint64 generation = 0;
  bool quit = false;
  int busy = 0;
  const std::vector<DeleteRequest>* requests = nullptr;
  std::vector<DeleteResult>* results = nullptr;
  std::atomic<size_t> next{0};

  void Work(FileDeleter& deleter) {
    const size_t count = requests->size();
    for (;;) {
      const size_t begin = next.fetch_add(kChunk);
      if (begin >= count) return;
      const size_t end = std::min(begin + kChunk, count);
      deleter.DeleteRun(requests->data() + begin, end - begin, results->data() + begin);
    }
  }

  void WorkerLoop(size_t index) {
    quint64 seen = 0;
    for (;;) {
      {
        std::unique_lock lock(mutex);
        wake.wait(lock, [&] { return quit || generation != seen; });
        if (quit) return;
        seen = generation;
      }
      Work(*deleters[index]);
      std::lock_guard lock(mutex);
      if (--busy == 0) done.notify_one();
    }
  }
};

ParallelDeleter::ParallelDeleter(int threads) : state_(std::make_unique<State>()) {
  State& s = *state_;
  const int count = ThreadsFor(threads);
  for (int i = 0; i < count; ++i) s.deleters.push_back(std::make_unique<FileDeleter>());
  for (size_t i = 1; i < size_t(count); ++i) s.workers.emplace_back([&s, i] { s.WorkerLoop(i); });
}

ParallelDeleter::~ParallelDeleter() {
  State& s = *state_;
  {
    std::lock_guard lock(s.mutex);
    s.quit = true;
  }
  s.wake.notify_all();
  for (std::thread& worker : s.workers) worker.join();
}

int ParallelDeleter::Threads() const { return int(state_->deleters.size()); }

void ParallelDeleter::Delete(const std::vector<DeleteRequest>& requests,
                             std::vector<DeleteResult>* results) {
  State& s = *state_;
  results->assign(requests.size(), DeleteResult::Failed);
  s.requests = &requests;
  s.results = results;
  s.next = 0;
  const bool shared = !s.workers.empty() && requests.size() >= kMinParallel;
  if (shared) {
    {
      std::lock_guard lock(s.mutex);
      s.busy = int(s.workers.size());
      ++s.generation;
    }
    s.wake.notify_all();
  }
  s.Work(*s.deleters[0]);
  if (shared) {
    std::unique_lock lock(s.mutex);
    s.done.wait(lock, [&] { return s.busy == 0; });
  }
  s.requests = nullptr;
  s.results = nullptr;
}

}  // namespace platform
