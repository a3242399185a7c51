#pragma once

#include "platform/delete_file.h"
#include "platform/file_entry.h"
#include "platform/posix/unique_fd.h"

namespace platform {

// The checks every delete makes before it removes the regular file name in
// dirFd, as entry (filled by StatEntry) describes it: the current user may
// write it and no other process holds it open. Deleted means it may go; then
// *lease may hold a write lease, to keep until the file is unlinked so that
// nobody opens it in between. Otherwise ReadOnly, InUse, Replaced, Vanished
// or Failed. breaksIgnored: see ProbeOpenElsewhere.
DeleteResult GuardRegularFile(int dirFd, const char* name, const FileEntry& entry,
                              bool breaksIgnored, UniqueFd* lease);

// The same checks on a regular file the caller opened with OpenForProbe and
// described as entry from that descriptor.
DeleteResult GuardOpenedRegularFile(UniqueFd file, const FileEntry& entry, bool breaksIgnored,
                                    UniqueFd* lease);

}  // namespace platform
