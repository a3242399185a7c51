#pragma once

#include <sys/types.h>

namespace platform {

enum class OpenProbe {
  Free,      // nobody else holds the file open; a write lease is held on fd
  InUse,
  Changed,   // the name now names another entry than the expected regular file
  Vanished,  // nothing of that name any more
  Failed,
};

// Opens the regular file name in dirFd (expected: that device and inode) for
// the probe and tells whether another open descriptor refers to it. On Free with *leaseFd >= 0 the caller
// holds a write lease until it closes *leaseFd, so the file cannot be opened
// by anyone in between (an open waits for the lease to go).
//
// The probe is a write lease, which fails while any other descriptor is open.
// Leases need the file's owner (or CAP_LEASE) and a file system that supports
// them; otherwise the descriptors of every visible process are compared.
// breaksIgnored: SIGIO is ignored in this process, so a lease break needs no
// signal of its own (see LeaseBreakSignalIgnored).
OpenProbe ProbeOpenElsewhere(int dirFd, const char* name, dev_t device, ino_t inode,
                             bool breaksIgnored, int* leaseFd);

// Opens a regular file for the probe: never through a symlink, without
// waiting on a FIFO and without taking a terminal. -1 with errno set.
int OpenForProbe(int dirFd, const char* name);
// Its flags, for opens made another way.
int ProbeOpenFlags();

// The probe on a file the caller opened with OpenForProbe and checked to be
// the expected regular file; takes fd over (it becomes *leaseFd on Free).
OpenProbe ProbeOpenFile(int fd, dev_t device, ino_t inode, bool breaksIgnored, int* leaseFd);

// Whether SIGIO, the signal a lease break sends by default, is ignored here.
// A deleter asks once; otherwise every lease sets a harmless signal itself.
bool LeaseBreakSignalIgnored();

// Whether a descriptor of any process this one may inspect refers to the file;
// ignoreOwnFd is this process's probe descriptor (or -1).
bool IsOpenByAnyProcess(dev_t device, ino_t inode, int ignoreOwnFd);

}  // namespace platform
