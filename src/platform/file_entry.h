#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// What a directory listing tells about one entry, in the attribute model the
// cleaners were designed with. File times are 100-nanosecond units since
// 1601-01-01 UTC.
namespace platform {

enum FileAttribute : quint32 {
  FILE_ATTRIBUTE_READONLY = 0x01,   // the current user may not write the file
  FILE_ATTRIBUTE_HIDDEN = 0x02,     // the name starts with "."
  FILE_ATTRIBUTE_SYSTEM = 0x04,     // socket, FIFO, device: not a file, folder or symlink
  FILE_ATTRIBUTE_DIRECTORY = 0x10,
  FILE_ATTRIBUTE_ARCHIVE = 0x20,    // every regular file
  FILE_ATTRIBUTE_NORMAL = 0x80,     // only when no other bit is set
  FILE_ATTRIBUTE_ENCRYPTED = 0x4000,  // never set here; a rule may still name it
};

// The entry itself, never what a symlink points to.
enum class FileKind : quint8 { Regular, Directory, Symlink, Other };

// Enough to recognise an entry again later: a delete refuses an entry that
// is no longer the one the caller saw.
struct FileIdentity {
  quint64 device = 0;
  quint64 inode = 0;
  FileKind kind = FileKind::Regular;

  friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

struct FileEntry {
  QString name;           // text of the native name (lossless, see file_names.h)
  QByteArray nativeName;  // the bytes as the file system holds them
  quint32 attributes = 0;
  FileKind kind = FileKind::Regular;
  qint64 size = 0;        // a symlink's own size (the length of its target text)
  qint64 creationTime = 0;  // birth time where the file system keeps one, else the change time
  qint64 lastAccessTime = 0;
  qint64 lastWriteTime = 0;
  qint64 changeTime = 0;  // last change of the entry or its metadata; no program can set it back
  quint64 device = 0;
  quint64 inode = 0;
  quint32 ownerId = 0;  // the owning user; the shared temporary folder lists only the user's own

  FileIdentity Identity() const { return {device, inode, kind}; }
};

}  // namespace platform
