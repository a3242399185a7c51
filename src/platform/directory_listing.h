#pragma once

#include "platform/file_entry.h"

#include <QByteArrayView>
#include <QString>

#include <memory>
#include <vector>

// One folder's entries, read relative to the folder's descriptor so that a
// name can never resolve through another path. "." and ".." are never
// reported; symlinks are reported as themselves and never followed.
//
// Cheap use: Next() only reads names; a caller that first tests the name asks
// for the attribute data with Query(), which costs one stat of that entry and
// never opens it.
namespace platform {

class DirectoryListing {
public:
  // Opens the folder (absolute path). No component of the path may be a
  // symlink: a folder reached through one is not opened (IsOpen() false).
  explicit DirectoryListing(const QString& folder);
  ~DirectoryListing();
  DirectoryListing(const DirectoryListing&) = delete;
  DirectoryListing& operator=(const DirectoryListing&) = delete;

  bool IsOpen() const;

  // Advances to the next entry; false at the end or on a read error.
  bool Next();
  // The current entry's name; valid until the next call of Next().
  QByteArrayView NativeName() const;
  QString Name() const;
  // The kind the folder itself records for the entry, when it records one
  // (no stat); false when the file system does not tell.
  bool KindHint(FileKind* kind) const;
  // Fills the entry with the current entry's attribute data (one stat, not
  // following symlinks). False when the entry vanished or cannot be read.
  bool Query(FileEntry* entry) const;

  // Next() and Query() together; entries that vanish in between are skipped.
  bool NextEntry(FileEntry* entry);

private:
  struct State;
  std::unique_ptr<State> state_;
};

// Every entry of the folder, in listing order (empty when it cannot be opened).
std::vector<FileEntry> ListDirectory(const QString& folder);

}  // namespace platform
