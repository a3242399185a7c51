// The delete step of a clean on its own, without the scan that comes before
// it in quillo-cli:
//   clean_files DIR [THREADS]
// Lists every file below DIR (the listing is not timed), then deletes them
// all through the cleaners' deleter with every check it makes, and prints
// the files deleted, the wall time and the CPU time (user and system, every
// thread of the process) of the delete alone. THREADS 0 (the default) is
// what the cleaners use.
#include "platform/directory_listing.h"
#include "platform/parallel_deleter.h"

#include <signal.h>
#include <sys/resource.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using platform::DeleteRequest;
using platform::DeleteResult;
using platform::FileEntry;
using platform::FileKind;

void ListTree(const QString& folder, std::vector<DeleteRequest>* requests) {
  for (const FileEntry& entry : platform::ListDirectory(folder)) {
    const QString path = folder + entry.name;
    if (entry.kind == FileKind::Directory)
      ListTree(path + QLatin1Char('/'), requests);
    else
      requests->push_back({path, entry.Identity()});
  }
}

double Seconds(const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; }

double CpuSeconds() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
}

double WallSeconds() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argv[1][0] != '/') {
    std::fprintf(stderr, "usage: clean_files /ABSOLUTE/DIR [THREADS]\n");
    return 2;
  }
  // As quillo-cli does: a lease break then needs no signal set per file.
  ::signal(SIGIO, SIG_IGN);
  QString root = QString::fromLocal8Bit(argv[1]);
  if (!root.endsWith(QLatin1Char('/'))) root += QLatin1Char('/');
  std::vector<DeleteRequest> requests;
  ListTree(root, &requests);

  platform::ParallelDeleter deleter(argc > 2 ? std::atoi(argv[2]) : 0);
  std::vector<DeleteResult> results;
  const double cpu = CpuSeconds();
  const double wall = WallSeconds();
  deleter.Delete(requests, &results);
  const double wallUsed = WallSeconds() - wall;
  const double cpuUsed = CpuSeconds() - cpu;

  size_t deleted = 0;
  for (const DeleteResult result : results)
    if (result == DeleteResult::Deleted) ++deleted;
  std::printf("%zu of %zu files deleted, %d threads: wall %.3f s, cpu %.3f s\n", deleted,
              requests.size(), deleter.Threads(), wallUsed, cpuUsed);
  return deleted == requests.size() ? 0 : 1;
}
