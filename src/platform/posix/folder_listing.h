#pragma once

#include "platform/file_entry.h"
#include "platform/folder_walker.h"
#include "platform/posix/access_identity.h"

#include <QByteArrayView>

#include <string>
#include <vector>

namespace platform {

// Every entry of one folder, read in one go in the order the folder lists
// them ("." and ".." left out), with the attribute data of the entries a hint
// picked. Names are kept in one buffer: no allocation per entry.
class FolderListing {
public:
  enum StatState : qint32 { kNotStated = -1, kVanished = -2 };

  struct Item {
    quint32 nameOffset = 0;
    quint32 nameLength = 0;
    unsigned char type = 0;  // d_type
    qint32 stat = kNotStated;  // index into the stats, or a StatState
  };

  // Reads the open folder fd from its current position; then stats the
  // entries hint picks (when given; entries of unknown kind always),
  // relative to fd. depth: the folder's nesting level, for the hint. False on a read error;
  // what was read until then stays.
  bool Read(int fd, int depth, const EntryHint* hint, const AccessIdentity& who);

  size_t Size() const { return items_.size(); }
  const Item& At(size_t index) const { return items_[index]; }
  // NUL-terminated, as the system calls need it.
  QByteArrayView Name(const Item& item) const {
    return QByteArrayView(names_.data() + item.nameOffset, qsizetype(item.nameLength));
  }
  // The entry data taken while reading, or nullptr.
  const FileEntry* Stat(const Item& item) const {
    return item.stat >= 0 ? &stats_[size_t(item.stat)] : nullptr;
  }

private:
  void Add(const char* name, unsigned char type);
  // Records the look at item; null: it vanished.
  void Keep(Item& item, FileEntry* entry);
  // The items picked (indices) looked at one by one, or in rounds through
  // the kernel's submission ring; false where there is none (nothing
  // recorded).
  void LookOneByOne(int fd, const std::vector<size_t>& picked, const AccessIdentity& who);
  bool LookInRounds(int fd, const std::vector<size_t>& picked, const AccessIdentity& who);

  std::string names_;
  std::vector<Item> items_;
  std::vector<FileEntry> stats_;
};

}  // namespace platform
