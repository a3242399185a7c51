#pragma once

#include "platform/delete_file.h"
#include "platform/file_entry.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

// Deletes runs of files on several threads. Every file goes through a
// FileDeleter with all its checks; only the order in which independent files
// are removed changes. The calling thread works too and gets the results back
// in request order when the whole run is done.
namespace platform {

class ParallelDeleter {
public:
  // threads: how many work at once, the caller included; 0 picks one per
  // processor (at most 4: deletes in one folder contend for its lock).
  explicit ParallelDeleter(int threads = 0);
  ~ParallelDeleter();
  ParallelDeleter(const ParallelDeleter&) = delete;
  ParallelDeleter& operator=(const ParallelDeleter&) = delete;

  int Threads() const;

  // results[i] is the outcome of requests[i].
  void Delete(const std::vector<DeleteRequest>& requests, std::vector<DeleteResult>* results);

private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace platform
