#include "platform/posix/entry_stat.h"

#include "platform/clock.h"

#include <QByteArrayView>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace platform {
namespace {

constexpr unsigned kStatMask = STATX_TYPE | STATX_MODE | STATX_UID | STATX_GID | STATX_INO |
                               STATX_SIZE | STATX_ATIME | STATX_MTIME | STATX_CTIME | STATX_BTIME;

qint64 FileTimeOf(const struct statx_timestamp& t) {
  return kFileTimeUnixEpoch + qint64(t.tv_sec) * 10000000 + qint64(t.tv_nsec) / 100;
}

FileKind KindOfMode(quint32 mode) {
  switch (mode & S_IFMT) {
    case S_IFREG: return FileKind::Regular;
    case S_IFDIR: return FileKind::Directory;
    case S_IFLNK: return FileKind::Symlink;
    default: return FileKind::Other;
  }
}

// The attribute bits of an entry of that kind.
quint32 AttributesOf(FileKind kind, bool hidden, bool readOnly) {
  quint32 bits = 0;
  if (readOnly) bits |= FILE_ATTRIBUTE_READONLY;
  if (hidden) bits |= FILE_ATTRIBUTE_HIDDEN;
  if (kind == FileKind::Other) bits |= FILE_ATTRIBUTE_SYSTEM;
  if (kind == FileKind::Directory) bits |= FILE_ATTRIBUTE_DIRECTORY;
  if (kind == FileKind::Regular) bits |= FILE_ATTRIBUTE_ARCHIVE;
  return bits ? bits : quint32(FILE_ATTRIBUTE_NORMAL);
}

void FillEntry(const struct statx& st, QByteArrayView name, const AccessIdentity& who,
               FileEntry* entry) {
  entry->kind = KindOfMode(st.stx_mode);
  // A symlink's own mode bits mean nothing; nobody is refused by them.
  const bool readOnly = entry->kind != FileKind::Symlink &&
                        IsReadOnlyFor(who, st.stx_mode, st.stx_uid, st.stx_gid);
  entry->attributes = AttributesOf(entry->kind, name.startsWith('.'), readOnly);
  entry->size = qint64(st.stx_size);
  entry->creationTime =
      FileTimeOf((st.stx_mask & STATX_BTIME) ? st.stx_btime : st.stx_ctime);
  entry->lastAccessTime = FileTimeOf(st.stx_atime);
  entry->lastWriteTime = FileTimeOf(st.stx_mtime);
  entry->changeTime = FileTimeOf(st.stx_ctime);
  entry->device = makedev(st.stx_dev_major, st.stx_dev_minor);  // as st_dev holds it
  entry->inode = st.stx_ino;
  entry->ownerId = st.stx_uid;
}

}  // namespace

bool StatEntry(int dirFd, const char* name, const AccessIdentity& who, FileEntry* entry,
               quint32* mode) {
  struct statx st;
  if (::statx(dirFd, name, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, kStatMask, &st) != 0)
    return false;
  FillEntry(st, QByteArrayView(name), who, entry);
  if (mode) *mode = st.stx_mode;
  return true;
}

unsigned EntryStatMask() { return kStatMask; }

void EntryOfStat(const struct statx& st, const char* name, const AccessIdentity& who,
                 FileEntry* entry) {
  FillEntry(st, QByteArrayView(name), who, entry);
}

bool StatOpenEntry(int fd, const char* name, const AccessIdentity& who, FileEntry* entry) {
  struct statx st;
  if (::statx(fd, "", AT_EMPTY_PATH, kStatMask, &st) != 0) return false;
  FillEntry(st, QByteArrayView(name), who, entry);
  return true;
}

}  // namespace platform
