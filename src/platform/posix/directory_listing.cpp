#include "platform/directory_listing.h"

#include "platform/file_names.h"
#include "platform/posix/access_identity.h"
#include "platform/posix/dirent_kind.h"
#include "platform/posix/entry_stat.h"
#include "platform/posix/safe_path.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

struct DirectoryListing::State {
  DIR* dir = nullptr;
  const dirent* current = nullptr;
  AccessIdentity who = AccessIdentity::Current();

  ~State() {
    if (dir) ::closedir(dir);
  }
};

DirectoryListing::DirectoryListing(const QString& folder) : state_(std::make_unique<State>()) {
  const int fd = OpenFolderPath(folder, O_RDONLY | O_NONBLOCK);
  if (fd < 0) return;
  state_->dir = ::fdopendir(fd);
  if (!state_->dir) ::close(fd);
}

DirectoryListing::~DirectoryListing() = default;

bool DirectoryListing::IsOpen() const { return state_->dir != nullptr; }

bool DirectoryListing::Next() {
  State& s = *state_;
  s.current = nullptr;
  if (!s.dir) return false;
  while (const dirent* e = ::readdir(s.dir)) {
    if (IsDotOrDotDot(e->d_name)) continue;
    s.current = e;
    return true;
  }
  return false;
}

QByteArrayView DirectoryListing::NativeName() const {
  return state_->current ? QByteArrayView(state_->current->d_name) : QByteArrayView();
}

QString DirectoryListing::Name() const { return NativeToText(NativeName()); }

bool DirectoryListing::KindHint(FileKind* kind) const {
  return state_->current && KindOfDirentType(state_->current->d_type, kind);
}

bool DirectoryListing::Query(FileEntry* entry) const {
  const State& s = *state_;
  if (!s.current || !StatEntry(::dirfd(s.dir), s.current->d_name, s.who, entry)) return false;
  entry->nativeName = QByteArray(s.current->d_name);
  entry->name = NativeToText(entry->nativeName);
  return true;
}

bool DirectoryListing::NextEntry(FileEntry* entry) {
  while (Next()) {
    if (Query(entry)) return true;
  }
  return false;
}

std::vector<FileEntry> ListDirectory(const QString& folder) {
  std::vector<FileEntry> entries;
  DirectoryListing listing(folder);
  FileEntry entry;
  while (listing.NextEntry(&entry)) entries.push_back(entry);
  return entries;
}

}  // namespace platform
