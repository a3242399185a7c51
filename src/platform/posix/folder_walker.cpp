#include "platform/folder_walker.h"

#include "platform/file_names.h"
#include "platform/posix/access_identity.h"
#include "platform/posix/dirent_kind.h"
#include "platform/posix/entry_stat.h"
#include "platform/posix/folder_listing.h"
#include "platform/posix/folder_read_ahead.h"
#include "platform/posix/folder_text.h"
#include "platform/posix/pseudo_file_systems.h"
#include "platform/posix/safe_path.h"
#include "platform/posix/unique_fd.h"

#include <fcntl.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace platform {
namespace {

constexpr int kDefaultMaxOpenLevels = 48;
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;

// Decodes into a buffer that keeps its capacity: most names are ASCII, and a
// walk over a large tree should not allocate per entry.
void DecodeName(QByteArrayView native, QString* out) {
  unsigned char any = 0;  // a loop without an early exit: the compiler widens it
  for (const char c : native) any |= static_cast<unsigned char>(c);
  if (any >= 0x80) {
    *out = NativeToText(native);
    return;
  }
  out->resize(0);
  out->append(QLatin1StringView(native.data(), native.size()));
}

}  // namespace

struct WalkEntry::Cursor {
  QByteArrayView native;
  unsigned char type = DT_UNKNOWN;
  int dirFd = -1;
  int depth = 0;
  const AccessIdentity* who = nullptr;
  bool nameKnown = false;
  QString name;
  bool kindKnown = false;
  FileKind kind = FileKind::Regular;
  enum { NotQueried, Queried, Vanished } query = NotQueried;
  FileEntry entry;
  const FileEntry* early = nullptr;  // stat taken while the folder was read
  bool vanishedEarly = false;

  void Reset(const FolderListing& listing, const FolderListing::Item& item, int fd, int level) {
    native = listing.Name(item);
    type = item.type;
    dirFd = fd;
    depth = level;
    nameKnown = kindKnown = false;
    query = NotQueried;
    early = listing.Stat(item);
    vanishedEarly = item.stat == FolderListing::kVanished;
  }
};

QByteArrayView WalkEntry::NativeName() const { return cursor_->native; }
int WalkEntry::Depth() const { return cursor_->depth; }

const QString& WalkEntry::Name() const {
  Cursor& c = *cursor_;
  if (!c.nameKnown) {
    DecodeName(c.native, &c.name);
    c.nameKnown = true;
  }
  return c.name;
}

FileKind WalkEntry::Kind() const {
  Cursor& c = *cursor_;
  if (!c.kindKnown) {
    if (!KindOfDirentType(c.type, &c.kind)) {
      const FileEntry* entry = Query();
      c.kind = entry ? entry->kind : FileKind::Other;
    }
    c.kindKnown = true;
  }
  return c.kind;
}

const FileEntry* WalkEntry::Query() const {
  Cursor& c = *cursor_;
  if (c.query == Cursor::NotQueried) {
    bool found = false;
    if (c.early) {
      // The name buffer is kept across entries: no allocation per entry.
      QByteArray nameBuffer = std::move(c.entry.nativeName);
      c.entry = *c.early;
      c.entry.nativeName = std::move(nameBuffer);
      found = true;
    } else if (!c.vanishedEarly) {
      // The name view ends at the entry's terminating NUL.
      found = StatEntry(c.dirFd, c.native.data(), *c.who, &c.entry);
    }
    c.query = found ? Cursor::Queried : Cursor::Vanished;
    if (found) {
      c.entry.nativeName.resize(c.native.size());  // detaches when a caller kept a copy
      std::copy(c.native.begin(), c.native.end(), c.entry.nativeName.data());
      c.entry.name = Name();
    }
  }
  return c.query == Cursor::Queried ? &c.entry : nullptr;
}

struct FolderWalker::State {
  // One folder being walked, read whole when it was entered. Its descriptor
  // may be given up for the budget and is reopened when needed again.
  struct Level {
    std::shared_ptr<FolderRead> read;  // the listing
    size_t pos = 0;
    SharedFd fd;
    QByteArray name;  // in the parent folder
    FolderId id;
    QString path;  // ends with "/"
    // Subfolders posted for reading ahead, by entry index, in order.
    std::vector<std::pair<size_t, std::shared_ptr<FolderRead>>> ahead;
    size_t aheadPos = 0;
  };

  int maxOpenLevels = kDefaultMaxOpenLevels;
  int skipped = 0;
  AccessIdentity who;
  ReadAhead hints;
  std::optional<FolderReadAhead> reader;
  UniqueFd rootHandle;  // O_PATH; every reopen starts here
  quint64 rootDevice = 0;
  std::vector<Level> levels;  // kept between folders so their buffers are reused
  int top = -1;
  int openCount = 0;
  WalkEntry::Cursor cursor;

  ~State() { PopAll(); }

  void CloseLevel(Level& level) {
    if (level.fd) --openCount;
    level.fd.reset();
  }

  void DropAhead(Level& level, size_t beforeIndex) {
    while (level.aheadPos < level.ahead.size() && level.ahead[level.aheadPos].first < beforeIndex) {
      if (reader) reader->Drop(level.ahead[level.aheadPos].second);
      level.ahead[level.aheadPos++].second.reset();
    }
  }

  void Pop() {
    Level& level = levels[size_t(top)];
    DropAhead(level, SIZE_MAX);
    level.ahead.clear();
    level.aheadPos = 0;
    CloseLevel(level);
    level.read.reset();
    --top;
  }

  void PopAll() {
    while (top >= 0) Pop();
  }

  // Gives up the descriptors of the shallowest levels until a new one fits
  // the budget. Deep trees are rare; shallow levels are not needed again soon.
  void MakeRoomForOne() {
    for (int i = 0; i < top && openCount >= maxOpenLevels; ++i) CloseLevel(levels[size_t(i)]);
  }

  Level& Push(std::shared_ptr<FolderRead> read) {
    if (size_t(top + 1) == levels.size()) levels.emplace_back();
    Level& level = levels[size_t(++top)];
    level.fd = std::move(read->fd);
    read->parent.reset();  // the parent level's descriptor is the budget's to close
    level.name = read->name;
    level.id = read->id;
    level.read = std::move(read);
    level.pos = 0;
    level.ahead.clear();
    level.aheadPos = 0;
    ++openCount;
    return level;
  }

  // Opens a level again from the root, one real folder at a time, and checks
  // that every folder on the way is still the one seen before.
  bool Reopen(int index) {
    MakeRoomForOne();
    UniqueFd folder(::openat(rootHandle.Get(), ".",
                             index == 0 ? kFolderFlags : O_PATH | O_DIRECTORY | O_CLOEXEC));
    for (int i = 1; i <= index && folder.Valid(); ++i) {
      const int flags = i == index ? kFolderFlags : (O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      folder.Reset(::openat(folder.Get(), levels[size_t(i)].name.constData(), flags));
      FolderId id;
      bool mountRoot = false;
      if (folder.Valid() && (!IdentifyFolder(folder.Get(), &id, &mountRoot) ||
                             id.device != levels[size_t(i)].id.device ||
                             id.inode != levels[size_t(i)].id.inode))
        folder.Reset();
    }
    if (!folder.Valid()) return false;
    levels[size_t(index)].fd = std::make_shared<UniqueFd>(folder.Release());
    ++openCount;
    return true;
  }

  bool IsAncestor(const FolderId& id) const {
    for (int i = 0; i <= top; ++i) {
      const FolderId& a = levels[size_t(i)].id;
      if (a.device == id.device && a.inode == id.inode) return true;
    }
    return false;
  }

  // The read of entry index of the top level: the one read ahead, or read
  // now on this thread when none was or it had not started.
  std::shared_ptr<FolderRead> ReadOf(size_t index) {
    Level& parent = levels[size_t(top)];
    DropAhead(parent, index);
    std::shared_ptr<FolderRead> read;
    if (parent.aheadPos < parent.ahead.size() && parent.ahead[parent.aheadPos].first == index) {
      read = std::move(parent.ahead[parent.aheadPos++].second);
      if (reader->Take(read)) return read;
    } else {
      read = std::make_shared<FolderRead>();
      read->parent = parent.fd;
      read->name = cursor.native.toByteArray();
      read->depth = top + 1;
    }
    read->Run(rootDevice, reader ? reader->StatHint() : nullptr, who);
    return read;
  }

  // Posts the subfolders of the top level that the hint picks.
  void PostAhead() {
    if (!reader || !hints.enter) return;
    Level& level = levels[size_t(top)];
    const FolderListing& listing = level.read->listing;
    std::vector<std::shared_ptr<FolderRead>> posted;
    for (size_t i = 0; i < listing.Size(); ++i) {
      const FolderListing::Item& item = listing.At(i);
      FileKind kind = FileKind::Other;
      const FileEntry* early = listing.Stat(item);
      if (!KindOfDirentType(item.type, &kind) && early) kind = early->kind;
      if (kind != FileKind::Directory || !hints.enter(listing.Name(item), kind, top)) continue;
      auto read = std::make_shared<FolderRead>();
      read->parent = level.fd;
      read->name = listing.Name(item).toByteArray();
      read->depth = top + 1;
      level.ahead.emplace_back(i, read);
      posted.push_back(std::move(read));
    }
    reader->Post(posted);
  }

  // Enters the folder entry the cursor is on, unless it is a mount point, on
  // another file system, already being walked, or no longer the folder seen.
  void Descend(size_t index) {
    const int parent = top;
    std::shared_ptr<FolderRead> read = ReadOf(index);
    const FileEntry* seen = cursor.query == WalkEntry::Cursor::Queried ? &cursor.entry : nullptr;
    if (!read->opened || read->mountRoot || read->id.device != rootDevice || IsAncestor(read->id) ||
        (seen && (seen->device != read->id.device || seen->inode != read->id.inode))) {
      ++skipped;
      return;
    }
    const QString& name = WalkEntry(&cursor).Name();
    MakeRoomForOne();
    Level& level = Push(std::move(read));
    level.path = levels[size_t(parent)].path;
    level.path += name;
    level.path += u'/';
    PostAhead();
  }

  WalkResult Start(const QString& root) {
    std::vector<QByteArray> components;
    if (!SplitAbsolutePath(root, &components)) return WalkResult::NotAFolder;
    rootHandle.Reset(OpenFolderComponents(components, components.size(), O_PATH));
    if (!rootHandle.Valid()) return WalkResult::NotAFolder;
    auto read = std::make_shared<FolderRead>();
    read->fd = std::make_shared<UniqueFd>(::openat(rootHandle.Get(), ".", kFolderFlags));
    if (!read->fd->Valid() || !IdentifyFolder(read->fd->Get(), &read->id, &read->mountRoot))
      return WalkResult::NotAFolder;
    QByteArray plain("/");
    plain += components.empty() ? QByteArray() : components.front();
    for (size_t i = 1; i < components.size(); ++i) plain += '/' + components[i];
    if (IsPseudoFileSystemFolder(read->fd->Get(), plain.constData()))
      return WalkResult::PseudoFileSystem;
    rootDevice = read->id.device;
    if (hints.enter || hints.stat) reader.emplace(rootDevice, hints.stat, who);
    read->listing.Read(read->fd->Get(), 0, reader ? reader->StatHint() : nullptr, who);
    Level& level = Push(std::move(read));
    level.path = WithSeparator(root);
    PostAhead();
    return WalkResult::Completed;
  }

  WalkResult Run(const Visitor& visit) {
    while (top >= 0) {
      Level& level = levels[size_t(top)];
      const FolderListing& listing = level.read->listing;
      if (level.pos >= listing.Size()) {
        Pop();
        continue;
      }
      if (!level.fd && !Reopen(top)) {
        ++skipped;
        Pop();
        continue;
      }
      const size_t index = level.pos++;
      cursor.Reset(listing, listing.At(index), level.fd->Get(), top);
      const WalkEntry entry(&cursor);
      const WalkAction action = visit(level.path, entry);
      if (action == WalkAction::Stop) {
        PopAll();
        return WalkResult::Stopped;
      }
      if (action == WalkAction::Continue && entry.IsFolder()) Descend(index);
    }
    return WalkResult::Completed;
  }

  void Finish() {
    PopAll();
    reader.reset();  // waits for a read in progress
    rootHandle.Reset();
  }
};

FolderWalker::FolderWalker() : state_(std::make_unique<State>()) {}
FolderWalker::~FolderWalker() { state_->Finish(); }

void FolderWalker::SetMaxOpenLevels(int levels) { state_->maxOpenLevels = std::max(levels, 2); }

void FolderWalker::SetReadAhead(ReadAhead hints) { state_->hints = std::move(hints); }

int FolderWalker::SkippedFolders() const { return state_->skipped; }

WalkResult FolderWalker::Walk(const QString& root, const Visitor& visit) {
  State& s = *state_;
  s.Finish();
  s.skipped = 0;
  s.who = AccessIdentity::Current();
  s.cursor.who = &s.who;
  WalkResult result = s.Start(root);
  if (result == WalkResult::Completed) result = s.Run(visit);
  s.Finish();
  return result;
}

}  // namespace platform
