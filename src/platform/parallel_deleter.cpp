#include "platform/parallel_deleter.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace platform {
namespace {

// Consecutive files mostly share a folder. A chunk ends where a folder ends
// (once it holds kMinChunk files) or at kChunk files: a thread keeps the
// folder it resolved for the files of its chunk, and two threads rarely
// remove names from one folder at once, which would make each wait for the
// folder's lock.
constexpr size_t kMinChunk = 64;
constexpr size_t kChunk = 1024;
// A run this short is not worth waking the other threads for.
constexpr size_t kMinParallel = 128;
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
  std::vector<size_t> chunkEnds;  // chunk i is [chunkEnds[i - 1], chunkEnds[i])
  std::atomic<size_t> next{0};

  void Work(FileDeleter& deleter) {
    for (;;) {
      const size_t chunk = next.fetch_add(1);
      if (chunk >= chunkEnds.size()) return;
      const size_t begin = chunk ? chunkEnds[chunk - 1] : 0;
      const size_t end = chunkEnds[chunk];
      deleter.DeleteRun(requests->data() + begin, end - begin, results->data() + begin);
    }
  }

  // Cuts the run into chunks (see kChunk).
  void Divide() {
    chunkEnds.clear();
    QStringView folder;
    size_t begin = 0;
    for (size_t i = 0; i < requests->size(); ++i) {
      const QString& path = (*requests)[i].path;
      const QStringView here = QStringView(path).first(std::max<qsizetype>(path.lastIndexOf(u'/'), 0));
      if (i - begin == kChunk || (i - begin >= kMinChunk && here != folder)) {
        chunkEnds.push_back(i);
        begin = i;
      }
      folder = here;
    }
    if (begin < requests->size()) chunkEnds.push_back(requests->size());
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
  s.Divide();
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
