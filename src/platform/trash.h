#pragma once

#include "platform/file_entry.h"

#include <QString>
#include <QtGlobal>

#include <vector>

// The user's recycle bin: the freedesktop trash folders of the current user,
// the home trash and one per mounted volume. Emptying never follows a
// symlink, never leaves the file system of a trash folder, removes only the
// items that were listed and keeps the trash folders themselves.
namespace platform {

// Where to look; tests point it at temporary trees.
struct TrashScope {
  QString homeTrash;                // "$XDG_DATA_HOME/Trash/" (or "~/.local/share/Trash/")
  std::vector<QString> volumeTops;  // mount points, each ending with "/"
  quint32 uid = 0;
};

// The scope of the running user: the home trash and every mounted volume.
TrashScope CurrentTrashScope();

// A trash folder that exists and may be used: the home trash, a
// "$top/.Trash/$uid" under a sticky, non-symlink ".Trash", or a
// "$top/.Trash-$uid"; each a real folder owned by the user. Ends with "/".
std::vector<QString> TrashFolders(const TrashScope& scope);

struct TrashItem {
  QString displayName;   // the original name, else the name in files/
  QString originalPath;  // the original path as recorded (may be relative to the volume top)
  QString deletionDate;  // as recorded ("2024-05-01T10:20:30"), may be empty
  QString filesPath;     // the item in files/ (for a folder without trailing "/")
  QString trashFolder;   // the trash folder that holds it, ending with "/"
  quint32 uid = 0;       // the user whose trash folder it is
  FileEntry entry;       // the item's own data; size of a folder = all it holds
  bool hasInfo = false;  // whether an info file was there when listed
  FileEntry info;        // the info file as listed
};

// The items of every trash folder of the scope.
std::vector<TrashItem> ListTrash(const TrashScope& scope);

struct TrashLeftover {
  QString path;
  QString reason;
};

struct EmptyTrashReport {
  qint64 itemsRemoved = 0;  // entries of files/ removed with all they held
  qint64 filesRemoved = 0;  // every non-folder removed, also inside folders
  qint64 bytesRemoved = 0;
  qint64 infoFilesRemoved = 0;
  std::vector<TrashLeftover> left;
  std::vector<bool> removed;  // one per item asked for: nothing of it is left
};

// Removes the given items (as ListTrash gave them), each recursively and with
// its info file, and nothing else of the trash: an item trashed since the
// listing, an info file without an item and the trash folders stay. An item
// is removed only while it and its info file are still the entries the
// listing saw (same file, same size and times, never through a symlink); one
// that changed or was swapped stays, with its reason in left. The rules of
// every delete hold too: a file the user may not write, a file another
// process holds open and a special file stay, with their reason in left; a
// trashed folder that still holds one stays with it, and so does its info
// file.
EmptyTrashReport RemoveTrashItems(const std::vector<TrashItem>& items);

}  // namespace platform
