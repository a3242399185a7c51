#pragma once

#include "platform/file_entry.h"

#include <QByteArrayView>
#include <QString>

#include <functional>
#include <memory>

// Walks a folder tree depth first, in listing order: a folder's entry is
// reported and, unless the visitor says otherwise, the folder is entered
// right away. The walk never follows a symlink, never leaves the file system
// of the start folder (mount points, also bind mounts, are not entered),
// never enters a folder it is already inside, and refuses to start on a
// kernel pseudo file system (/proc, /sys, /dev, ...). It keeps a bounded
// number of descriptors open however deep the tree is.
//
// Reading ahead: with hints, a second thread reads the folders the walk is
// likely to enter, and stats the entries the visitor is likely to query,
// while the visitor works. The visitor still runs on the walking thread for
// every entry, in the same order as without hints, and still decides what
// is entered; what it passes by is only dropped.
namespace platform {

// A guess about one entry: its name, its kind as the folder records it, and
// the nesting level of the folder that holds it.
using EntryHint = std::function<bool(QByteArrayView name, FileKind kind, int depth)>;

enum class WalkAction {
  Continue,  // go on; a folder entry is entered
  Skip,      // go on; a folder entry is not entered
  Stop,      // end the whole walk
};

// The entry being visited. Valid only during the visitor call.
class WalkEntry {
public:
  struct Cursor;  // the walker's state for the entry
  explicit WalkEntry(Cursor* cursor) : cursor_(cursor) {}

  QByteArrayView NativeName() const;
  // The name as text (decoded on first use).
  const QString& Name() const;
  // From the folder's own record, or one stat when it keeps none.
  FileKind Kind() const;
  bool IsFolder() const { return Kind() == FileKind::Directory; }
  // The full attribute data: one stat, at most once per entry, never an
  // open; nullptr when the entry vanished.
  const FileEntry* Query() const;
  // Nesting level of the folder that holds the entry (0 = the start folder).
  int Depth() const;

private:
  Cursor* cursor_;
};

enum class WalkResult {
  Completed,
  Stopped,        // the visitor said Stop
  NotAFolder,     // the start is missing, not a folder, or reached through a symlink
  PseudoFileSystem,
};

class FolderWalker {
public:
  // folder: the folder that holds the entry, as text, ending with "/".
  using Visitor = std::function<WalkAction(const QString& folder, const WalkEntry& entry)>;

  FolderWalker();
  ~FolderWalker();
  FolderWalker(const FolderWalker&) = delete;
  FolderWalker& operator=(const FolderWalker&) = delete;

  // Descriptors kept open for the levels of the walk (at least 2); the
  // others are reopened when the walk comes back to them. Mainly for tests.
  void SetMaxOpenLevels(int levels);

  struct ReadAhead {
    // On the walking thread, for each subfolder of a folder just entered:
    // worth reading ahead (the visitor will probably enter it).
    EntryHint enter;
    // On the reading thread: the visitor will probably call Query() for
    // this entry. Must not touch anything the visitor changes.
    EntryHint stat;
  };
  // Hints for the following walks; without any (the default) nothing is
  // read ahead and no thread is started.
  void SetReadAhead(ReadAhead hints);

  // root: absolute folder path; no component may be a symlink.
  WalkResult Walk(const QString& root, const Visitor& visit);

  // Folders that were not entered because they are on another file system,
  // were swapped during the walk or could not be opened.
  int SkippedFolders() const;

private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace platform
