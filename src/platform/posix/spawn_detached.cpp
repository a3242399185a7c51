#include "platform/posix/spawn_detached.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

namespace platform::posix {
namespace {

// Runs in the intermediate child: only async-signal-safe calls from here on.
[[noreturn]] void RunGrandchild(char* const* argv, int reportFd) {
  ::setsid();
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::execvp(argv[0], argv);
    const int err = errno;
    (void)!::write(reportFd, &err, sizeof err);
    ::_exit(127);
  }
  if (pid < 0) {
    const int err = errno;
    (void)!::write(reportFd, &err, sizeof err);
  }
  ::_exit(0);
}

bool WaitForExecReport(pid_t child, int readFd) {
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  int err = 0;
  ssize_t n;
  do {
    n = ::read(readFd, &err, sizeof err);
  } while (n < 0 && errno == EINTR);
  // The pipe closes on a successful exec (close-on-exec), so no bytes means
  // the program image is running.
  return n == 0;
}

}  // namespace

bool SpawnDetached(const QList<QByteArray>& argv) {
  if (argv.isEmpty() || argv.front().isEmpty()) return false;
  std::vector<QByteArray> copies(argv.begin(), argv.end());
  std::vector<char*> args;
  for (QByteArray& a : copies) args.push_back(a.data());
  args.push_back(nullptr);

  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return false;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(fds[0]);
    RunGrandchild(args.data(), fds[1]);
  }
  ::close(fds[1]);
  const bool ok = child > 0 && WaitForExecReport(child, fds[0]);
  ::close(fds[0]);
  return ok;
}

}  // namespace platform::posix
