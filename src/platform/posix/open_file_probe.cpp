#include "platform/posix/open_file_probe.h"

#include "platform/posix/unique_fd.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

bool IsNumber(const char* text) {
  if (!*text) return false;
  for (; *text; ++text)
    if (*text < '0' || *text > '9') return false;
  return true;
}

bool FdTableRefersTo(int fdDir, dev_t device, ino_t inode, int ignoreFd) {
  DIR* dir = ::fdopendir(fdDir);
  if (!dir) {
    ::close(fdDir);
    return false;
  }
  bool found = false;
  while (const dirent* e = ::readdir(dir)) {
    if (!IsNumber(e->d_name) || ::atoi(e->d_name) == ignoreFd) continue;
    struct stat st;
    // Following the descriptor's link stats the open file itself.
    if (::fstatat(::dirfd(dir), e->d_name, &st, 0) == 0 && st.st_dev == device &&
        st.st_ino == inode) {
      found = true;
      break;
    }
  }
  ::closedir(dir);
  return found;
}

// A lease break would signal this process; SIGIO ends a process by default,
// SIGURG is ignored by default, so a break during the short hold is harmless.
void QuietLeaseBreaks(int fd) { ::fcntl(fd, F_SETSIG, SIGURG); }

}  // namespace

bool IsOpenByAnyProcess(dev_t device, ino_t inode, int ignoreOwnFd) {
  DIR* proc = ::opendir("/proc");
  if (!proc) return false;
  const pid_t self = ::getpid();
  bool found = false;
  while (const dirent* e = ::readdir(proc)) {
    if (!IsNumber(e->d_name)) continue;
    char fdPath[NAME_MAX + 8];
    ::snprintf(fdPath, sizeof fdPath, "%s/fd", e->d_name);
    const int fdDir = ::openat(::dirfd(proc), fdPath, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fdDir < 0) continue;  // gone, or another user's process
    const int ignore = ::atoi(e->d_name) == self ? ignoreOwnFd : -1;
    if (FdTableRefersTo(fdDir, device, inode, ignore)) {
      found = true;
      break;
    }
  }
  ::closedir(proc);
  return found;
}

OpenProbe ProbeOpenElsewhere(int dirFd, const char* name, dev_t device, ino_t inode,
                             int* leaseFd) {
  *leaseFd = -1;
  UniqueFd handle(::openat(dirFd, name, O_PATH | O_NOFOLLOW | O_CLOEXEC));
  if (!handle.Valid()) return errno == ENOENT ? OpenProbe::Vanished : OpenProbe::Failed;
  struct stat st;
  if (::fstat(handle.Get(), &st) != 0) return OpenProbe::Failed;
  if (!S_ISREG(st.st_mode) || st.st_dev != device || st.st_ino != inode)
    return OpenProbe::Changed;

  // Reopening through the handle reaches this very inode; opening the name
  // again could meet a FIFO or device swapped in meanwhile.
  char self[64];
  ::snprintf(self, sizeof self, "/proc/self/fd/%d", handle.Get());
  UniqueFd file(::open(self, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  handle.Reset();  // an extra reference would itself make the lease fail on some kernels
  if (!file.Valid()) {
    return IsOpenByAnyProcess(device, inode, -1) ? OpenProbe::InUse : OpenProbe::Free;
  }
  QuietLeaseBreaks(file.Get());
  if (::fcntl(file.Get(), F_SETLEASE, F_WRLCK) == 0) {
    *leaseFd = file.Release();
    return OpenProbe::Free;
  }
  if (errno == EAGAIN || errno == EBUSY) return OpenProbe::InUse;
  // Not the owner, or no lease support here: look at the descriptors instead.
  return IsOpenByAnyProcess(device, inode, file.Get()) ? OpenProbe::InUse : OpenProbe::Free;
}

}  // namespace platform
