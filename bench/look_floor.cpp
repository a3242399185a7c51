// The least work of any program that shows every file's size: a walk of the
// tree that reads each folder once and makes one statx per entry that is not
// a folder, on one thread per processor sharing a queue of folders, with
// nothing else (no names kept, no matching, no output per file). The
// extension page benchmark times it as the floor its page cannot go under.
//   look_floor DIR [THREADS]
// Prints "files=N bytes=B".
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

class FolderQueue {
 public:
  void Push(std::string folder) {
    const std::lock_guard lock(mutex_);
    folders_.push_back(std::move(folder));
    wake_.notify_one();
  }

  // The next folder, or false once the queue is empty and nobody can add.
  bool Pop(std::string* folder) {
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [&] { return !folders_.empty() || working_ == 0; });
    if (folders_.empty()) return false;
    *folder = std::move(folders_.front());
    folders_.pop_front();
    ++working_;
    return true;
  }

  void Done() {
    const std::lock_guard lock(mutex_);
    if (--working_ == 0 && folders_.empty()) wake_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::string> folders_;
  int working_ = 0;
};

struct Totals {
  std::atomic<long long> files{0};
  std::atomic<long long> bytes{0};
};

bool IsDotOrDotDot(const char* name) {
  return name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0));
}

void ReadFolder(const std::string& folder, FolderQueue& queue, long long* files, long long* bytes) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return;
  alignas(8) char buffer[1 << 16];
  long read;
  while ((read = syscall(SYS_getdents64, fd, buffer, sizeof buffer)) > 0) {
    for (long at = 0; at < read;) {
      const auto* entry = reinterpret_cast<const dirent64*>(buffer + at);
      at += entry->d_reclen;
      if (IsDotOrDotDot(entry->d_name)) continue;
      if (entry->d_type == DT_DIR) {
        queue.Push(folder + '/' + entry->d_name);
        continue;
      }
      struct statx look {};
      if (statx(fd, entry->d_name, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, STATX_TYPE | STATX_SIZE, &look) != 0)
        continue;
      ++*files;
      *bytes += static_cast<long long>(look.stx_size);
    }
  }
  close(fd);
}

void Work(FolderQueue& queue, Totals& totals) {
  long long files = 0, bytes = 0;
  std::string folder;
  while (queue.Pop(&folder)) {
    ReadFolder(folder, queue, &files, &bytes);
    queue.Done();
  }
  totals.files += files;
  totals.bytes += bytes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: look_floor DIR [THREADS]\n");
    return 2;
  }
  const int processors = int(std::max(1u, std::thread::hardware_concurrency()));
  const int threads = argc > 2 ? std::max(1, std::atoi(argv[2])) : processors;
  FolderQueue queue;
  Totals totals;
  queue.Push(argv[1]);
  std::vector<std::thread> workers;
  for (int i = 0; i < threads; ++i) workers.emplace_back([&] { Work(queue, totals); });
  for (std::thread& worker : workers) worker.join();
  std::printf("files=%lld bytes=%lld\n", totals.files.load(), totals.bytes.load());
  return 0;
}
