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

// For a file this user may write but not read: the identity through a
// handle that cannot read, then the descriptors of every process.
OpenProbe ProbeUnreadable(int dirFd, const char* name, dev_t device, ino_t inode) {
  UniqueFd handle(::openat(dirFd, name, O_PATH | O_NOFOLLOW | O_CLOEXEC));
  if (!handle.Valid()) return errno == ENOENT ? OpenProbe::Vanished : OpenProbe::Failed;
  struct stat st;
  if (::fstat(handle.Get(), &st) != 0) return OpenProbe::Failed;
  if (!S_ISREG(st.st_mode) || st.st_dev != device || st.st_ino != inode)
    return OpenProbe::Changed;
  handle.Reset();  // would itself count as a holder
  return IsOpenByAnyProcess(device, inode, -1) ? OpenProbe::InUse : OpenProbe::Free;
}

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
                             bool breaksIgnored, int* leaseFd) {
  *leaseFd = -1;
  // The caller stat'ed a regular file an instant ago, so the name is opened
  // directly: a reopen through /proc costs more than the rest of the delete.
  // Should something be swapped in within that instant, a symlink or socket
  // fails to open, O_NONBLOCK keeps a FIFO from waiting and O_NOCTTY a
  // terminal from being taken (a device node needs root to make), and the
  // identity check below refuses whatever is not the file seen.
  UniqueFd file(OpenForProbe(dirFd, name));
  if (!file.Valid()) {
    switch (errno) {
      case ENOENT: return OpenProbe::Vanished;
      case ELOOP:
      case ENXIO: return OpenProbe::Changed;
      case EACCES:
      case EPERM: return ProbeUnreadable(dirFd, name, device, inode);
      default: return OpenProbe::Failed;
    }
  }
  struct stat st;
  if (::fstat(file.Get(), &st) != 0) return OpenProbe::Failed;
  if (!S_ISREG(st.st_mode) || st.st_dev != device || st.st_ino != inode)
    return OpenProbe::Changed;
  return ProbeOpenFile(file.Release(), device, inode, breaksIgnored, leaseFd);
}

OpenProbe ProbeOpenFile(int fd, dev_t device, ino_t inode, bool breaksIgnored, int* leaseFd) {
  UniqueFd file(fd);
  *leaseFd = -1;
  if (!breaksIgnored) QuietLeaseBreaks(file.Get());
  if (::fcntl(file.Get(), F_SETLEASE, F_WRLCK) == 0) {
    *leaseFd = file.Release();
    return OpenProbe::Free;
  }
  if (errno == EAGAIN || errno == EBUSY) return OpenProbe::InUse;
  // Not the owner, or no lease support here: look at the descriptors instead.
  return IsOpenByAnyProcess(device, inode, file.Get()) ? OpenProbe::InUse : OpenProbe::Free;
}

int ProbeOpenFlags() { return O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC; }

int OpenForProbe(int dirFd, const char* name) { return ::openat(dirFd, name, ProbeOpenFlags()); }

bool LeaseBreakSignalIgnored() {
  struct sigaction current = {};
  return ::sigaction(SIGIO, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

}  // namespace platform
