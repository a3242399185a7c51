#include "platform/posix/folder_listing.h"

#include "platform/posix/dirent_kind.h"
#include "platform/posix/entry_look_ring.h"
#include "platform/posix/entry_stat.h"

#include <dirent.h>
#include <string.h>

#include <memory>

namespace platform {
namespace {

constexpr size_t kReadBuffer = 64 * 1024;
// Fewer looks than this are made one by one: a round costs more.
constexpr size_t kFewLooks = 4;

// What the looks of a read use, kept by each thread for its next reads (and
// not by every listing the walk keeps).
struct LookScratch {
  std::vector<size_t> picked;  // the items to look at
  std::vector<const char*> names;
  std::vector<EntryLook> looks;
};
thread_local LookScratch scratch;

}  // namespace

void FolderListing::Add(const char* name, unsigned char type) {
  Item item;
  item.nameOffset = quint32(names_.size());
  item.nameLength = quint32(strlen(name));
  item.type = type;
  names_.append(name, item.nameLength + 1);  // with its NUL
  items_.push_back(item);
}

void FolderListing::Keep(Item& item, FileEntry* entry) {
  if (!entry) {
    item.stat = kVanished;
    return;
  }
  item.stat = qint32(stats_.size());
  stats_.push_back(std::move(*entry));
}

void FolderListing::LookOneByOne(int fd, const std::vector<size_t>& picked,
                                 const AccessIdentity& who) {
  for (const size_t index : picked) {
    Item& item = items_[index];
    FileEntry entry;
    Keep(item, StatEntry(fd, names_.data() + item.nameOffset, who, &entry) ? &entry : nullptr);
  }
}

bool FolderListing::LookInRounds(int fd, const std::vector<size_t>& picked,
                                 const AccessIdentity& who) {
  const size_t count = picked.size();
  std::vector<const char*>& names = scratch.names;
  std::vector<EntryLook>& looks = scratch.looks;
  names.resize(count);
  looks.resize(count);
  for (size_t i = 0; i < count; ++i) names[i] = names_.data() + items_[picked[i]].nameOffset;
  if (!LookAtEntries(fd, names.data(), count, looks.data())) return false;
  for (size_t i = 0; i < count; ++i) {
    FileEntry entry;
    if (looks[i].looked) EntryOfStat(looks[i].st, names[i], who, &entry);
    Keep(items_[picked[i]], looks[i].looked ? &entry : nullptr);
  }
  return true;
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
  std::vector<size_t>& picked = scratch.picked;
  picked.clear();
  for (size_t i = 0; i < items_.size(); ++i) {
    FileKind kind = FileKind::Other;
    const bool known = KindOfDirentType(items_[i].type, &kind);
    // An entry of unknown kind is looked at anyway: the walk needs its kind.
    if (!known || (*hint)(Name(items_[i]), kind, depth)) picked.push_back(i);
  }
  if (picked.size() < kFewLooks || !LookInRounds(fd, picked, who)) LookOneByOne(fd, picked, who);
  return ok;
}

}  // namespace platform
