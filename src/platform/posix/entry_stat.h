#pragma once

#include "platform/file_entry.h"
#include "platform/posix/access_identity.h"

#include <QByteArrayView>

#include <sys/stat.h>

namespace platform {

FileKind KindOfMode(quint32 mode);

// The attribute bits of an entry of that kind, mode and owner.
quint32 AttributesOf(FileKind kind, bool hidden, bool readOnly);

// One stat of the entry name in the folder dirFd, never following a symlink
// and never triggering an automount. Fills everything but the name fields.
// Returns false with errno set when the entry cannot be read.
bool StatEntry(int dirFd, const char* name, const AccessIdentity& who, FileEntry* entry);

// The same from data already read (name decides the hidden bit).
void FillEntry(const struct statx& st, QByteArrayView name, const AccessIdentity& who,
               FileEntry* entry);

}  // namespace platform
