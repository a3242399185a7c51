#pragma once

#include "platform/file_entry.h"
#include "platform/posix/access_identity.h"

#include <sys/stat.h>

namespace platform {

// One stat of the entry name in the folder dirFd, never following a symlink
// and never triggering an automount. Fills everything but the name fields;
// mode, when given, receives the type and permission bits, which the entry
// does not carry. Returns false with errno set when the entry cannot be read.
bool StatEntry(int dirFd, const char* name, const AccessIdentity& who, FileEntry* entry,
               quint32* mode = nullptr);

// The fields a look at an entry asks for.
unsigned EntryStatMask();

// Fills entry from a look the caller made (with EntryStatMask) at the entry
// named name.
void EntryOfStat(const struct statx& st, const char* name, const AccessIdentity& who,
                 FileEntry* entry);

// The same for the entry an open descriptor refers to; name is the name it
// was opened by (it decides the hidden attribute).
bool StatOpenEntry(int fd, const char* name, const AccessIdentity& who, FileEntry* entry);

}  // namespace platform
