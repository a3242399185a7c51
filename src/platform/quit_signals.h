#pragma once

#include <vector>

namespace platform {

// The system's requests to end the program (SIGTERM and SIGHUP) turned into
// bytes on a descriptor that an event loop can watch. The signal handler only
// writes the signal's number there; whatever the program does about it runs
// later, on the thread that reads. One watcher per process at a time: a
// second one installs nothing and stays invalid.
class QuitSignalPipe {
public:
  QuitSignalPipe();
  // Puts back the handlers that were there before.
  ~QuitSignalPipe();
  QuitSignalPipe(const QuitSignalPipe&) = delete;
  QuitSignalPipe& operator=(const QuitSignalPipe&) = delete;

  bool Valid() const { return readFd_ >= 0; }
  // The descriptor to watch for reading; -1 when invalid.
  int ReadFd() const { return readFd_; }
  // The signals that arrived since the last call, oldest first.
  std::vector<int> TakeSignals();

private:
  int readFd_ = -1;
};

}  // namespace platform
