#include "platform/posix/folder_listing.h"

#include "platform/posix/dirent_kind.h"
#include "platform/posix/entry_stat.h"

#include <dirent.h>
#include <string.h>

#include <memory>

namespace platform {
namespace {

constexpr size_t kReadBuffer = 64 * 1024;

}  // namespace

void FolderListing::Add(const char* name, unsigned char type) {
  Item item;
  item.nameOffset = quint32(names_.size());
  item.nameLength = quint32(strlen(name));
  item.type = type;
  names_.append(name, item.nameLength + 1);  // with its NUL
  items_.push_back(item);
}

bool FolderListing::Read(int fd, int depth, const EntryHint* hint, const AccessIdentity& who) {
  names_.clear();
  items_.clear();
  stats_.clear();
  // getdents64 fills the buffer with whole records; one call lists a few
  // hundred entries where readdir would cost the same calls through a DIR.
  const auto buffer = std::make_unique_for_overwrite<char[]>(kReadBuffer);
  bool ok = true;
  for (;;) {
    const ssize_t got = ::getdents64(fd, buffer.get(), kReadBuffer);
    if (got <= 0) {
      ok = got == 0;
      break;
    }
    for (ssize_t at = 0; at < got;) {
      const auto* record = reinterpret_cast<const struct dirent64*>(buffer.get() + at);
      at += record->d_reclen;
      if (!IsDotOrDotDot(record->d_name)) Add(record->d_name, record->d_type);
    }
  }
  if (!hint || !*hint) return ok;
  for (Item& item : items_) {
    FileKind kind = FileKind::Other;
    const bool known = KindOfDirentType(item.type, &kind);
    // An entry of unknown kind is stated anyway: the walk needs its kind.
    if (known && !(*hint)(Name(item), kind, depth)) continue;
    FileEntry entry;
    if (StatEntry(fd, names_.data() + item.nameOffset, who, &entry)) {
      item.stat = qint32(stats_.size());
      stats_.push_back(std::move(entry));
    } else {
      item.stat = kVanished;
    }
  }
  return ok;
}

}  // namespace platform
