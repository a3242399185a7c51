#include "platform/folder_walker.h"

#include "platform/file_names.h"
#include "platform/posix/access_identity.h"
#include "platform/posix/dirent_kind.h"
#include "platform/posix/entry_stat.h"
#include "platform/posix/folder_text.h"
#include "platform/posix/pseudo_file_systems.h"
#include "platform/posix/safe_path.h"
#include "platform/posix/unique_fd.h"

#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace platform {
namespace {

constexpr int kDefaultMaxOpenLevels = 48;
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;

// Decodes into a buffer that keeps its capacity: most names are ASCII, and a
// walk over a large tree should not allocate per entry.
void DecodeName(QByteArrayView native, QString* out) {
  for (const char c : native) {
    if (static_cast<unsigned char>(c) >= 0x80) {
      *out = NativeToText(native);
      return;
    }
  }
  out->resize(native.size());
  QChar* dst = out->data();
  for (const char c : native) *dst++ = QLatin1Char(c);
}

struct FolderId {
  quint64 device = 0;
  quint64 inode = 0;
};

// Identity of an open folder and whether it is the root of a mount.
bool IdentifyFolder(int fd, FolderId* id, bool* mountRoot) {
  struct statx st;
  if (::statx(fd, "", AT_EMPTY_PATH, STATX_TYPE | STATX_INO, &st) != 0 || !S_ISDIR(st.stx_mode))
    return false;
  id->device = makedev(st.stx_dev_major, st.stx_dev_minor);
  id->inode = st.stx_ino;
  *mountRoot = (st.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) &&
               (st.stx_attributes & STATX_ATTR_MOUNT_ROOT);
  return true;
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

  void Reset(QByteArrayView nativeName, unsigned char direntType, int fd, int level) {
    native = nativeName;
    type = direntType;
    dirFd = fd;
    depth = level;
    nameKnown = kindKnown = false;
    query = NotQueried;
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
    // The name view ends at the entry's terminating NUL, as readdir gives it.
    c.query = StatEntry(c.dirFd, c.native.data(), *c.who, &c.entry) ? Cursor::Queried
                                                                     : Cursor::Vanished;
    if (c.query == Cursor::Queried) {
      c.entry.nativeName = c.native.toByteArray();
      c.entry.name = Name();
    }
  }
  return c.query == Cursor::Queried ? &c.entry : nullptr;
}

struct FolderWalker::State {
  // One folder being read. A level whose descriptor was given up for the
  // budget has its remaining names read ahead into rest.
  struct Level {
    DIR* dir = nullptr;
    int fd = -1;
    std::vector<std::pair<QByteArray, unsigned char>> rest;
    size_t restPos = 0;
    QByteArray name;  // in the parent folder
    FolderId id;
    QString path;  // ends with "/"
  };

  int maxOpenLevels = kDefaultMaxOpenLevels;
  int skipped = 0;
  AccessIdentity who;
  UniqueFd rootHandle;  // O_PATH; every reopen starts here
  quint64 rootDevice = 0;
  std::vector<Level> levels;  // kept between folders so their buffers are reused
  int top = -1;
  int openCount = 0;
  WalkEntry::Cursor cursor;

  ~State() { PopAll(); }

  void CloseLevel(Level& level) {
    if (level.dir) {
      ::closedir(level.dir);
    } else if (level.fd >= 0) {
      ::close(level.fd);
    }
    if (level.fd >= 0) --openCount;
    level.dir = nullptr;
    level.fd = -1;
  }

  void Pop() {
    Level& level = levels[size_t(top)];
    CloseLevel(level);
    level.rest.clear();
    level.restPos = 0;
    --top;
  }

  void PopAll() {
    while (top >= 0) Pop();
  }

  // Reads the rest of the shallowest open level ahead and closes it, until a
  // new descriptor fits the budget. Deep trees are rare; shallow levels are
  // the ones not needed again soon.
  void MakeRoomForOne() {
    for (int i = 0; i < top && openCount >= maxOpenLevels; ++i) {
      Level& level = levels[size_t(i)];
      if (level.fd < 0) continue;
      if (level.dir) {
        while (const dirent* e = ::readdir(level.dir)) {
          if (!IsDotOrDotDot(e->d_name)) level.rest.emplace_back(QByteArray(e->d_name), e->d_type);
        }
      }
      CloseLevel(level);
    }
  }

  Level& Push(int fd, DIR* dir, QByteArrayView name, const FolderId& id) {
    if (size_t(top + 1) == levels.size()) levels.emplace_back();
    Level& level = levels[size_t(++top)];
    level.dir = dir;
    level.fd = fd;
    level.rest.clear();
    level.restPos = 0;
    level.name = name.toByteArray();
    level.id = id;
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
    levels[size_t(index)].fd = folder.Release();
    ++openCount;
    return true;
  }

  bool NextName(Level& level, QByteArrayView* name, unsigned char* type) {
    if (level.dir) {
      while (const dirent* e = ::readdir(level.dir)) {
        if (IsDotOrDotDot(e->d_name)) continue;
        *name = QByteArrayView(e->d_name, qsizetype(strlen(e->d_name)));
        *type = e->d_type;
        return true;
      }
      return false;
    }
    if (level.restPos >= level.rest.size()) return false;
    const auto& [text, direntType] = level.rest[level.restPos++];
    *name = QByteArrayView(text);
    *type = direntType;
    return true;
  }

  bool IsAncestor(const FolderId& id) const {
    for (int i = 0; i <= top; ++i) {
      const FolderId& a = levels[size_t(i)].id;
      if (a.device == id.device && a.inode == id.inode) return true;
    }
    return false;
  }

  // Enters the folder entry the cursor is on, unless it is a mount point, on
  // another file system, already being walked, or no longer the folder seen.
  void Descend() {
    const int parent = top;
    UniqueFd fd(::openat(cursor.dirFd, cursor.native.data(), kFolderFlags));
    FolderId id;
    bool mountRoot = false;
    const FileEntry* seen = cursor.query == WalkEntry::Cursor::Queried ? &cursor.entry : nullptr;
    if (!fd.Valid() || !IdentifyFolder(fd.Get(), &id, &mountRoot) || mountRoot ||
        id.device != rootDevice || IsAncestor(id) ||
        (seen && (seen->device != id.device || seen->inode != id.inode))) {
      ++skipped;
      return;
    }
    MakeRoomForOne();
    DIR* dir = ::fdopendir(fd.Get());
    if (!dir) {
      ++skipped;
      return;
    }
    const QString& name = WalkEntry(&cursor).Name();
    Level& level = Push(fd.Release(), dir, cursor.native, id);
    level.path = levels[size_t(parent)].path;
    level.path += name;
    level.path += u'/';
  }

  WalkResult Start(const QString& root) {
    std::vector<QByteArray> components;
    if (!SplitAbsolutePath(root, &components)) return WalkResult::NotAFolder;
    rootHandle.Reset(OpenFolderComponents(components, components.size(), O_PATH));
    if (!rootHandle.Valid()) return WalkResult::NotAFolder;
    UniqueFd fd(::openat(rootHandle.Get(), ".", kFolderFlags));
    FolderId id;
    bool mountRoot = false;
    if (!fd.Valid() || !IdentifyFolder(fd.Get(), &id, &mountRoot)) return WalkResult::NotAFolder;
    QByteArray plain("/");
    plain += components.empty() ? QByteArray() : components.front();
    for (size_t i = 1; i < components.size(); ++i) plain += '/' + components[i];
    if (IsPseudoFileSystemFolder(fd.Get(), plain.constData())) return WalkResult::PseudoFileSystem;
    DIR* dir = ::fdopendir(fd.Get());
    if (!dir) return WalkResult::NotAFolder;
    rootDevice = id.device;
    Level& level = Push(fd.Release(), dir, {}, id);
    level.path = WithSeparator(root);
    return WalkResult::Completed;
  }

  WalkResult Run(const Visitor& visit) {
    while (top >= 0) {
      if (levels[size_t(top)].fd < 0 && !Reopen(top)) {
        ++skipped;
        Pop();
        continue;
      }
      Level& level = levels[size_t(top)];
      QByteArrayView name;
      unsigned char type = DT_UNKNOWN;
      if (!NextName(level, &name, &type)) {
        Pop();
        continue;
      }
      cursor.Reset(name, type, level.fd, top);
      const WalkEntry entry(&cursor);
      const WalkAction action = visit(level.path, entry);
      if (action == WalkAction::Stop) {
        PopAll();
        return WalkResult::Stopped;
      }
      if (action == WalkAction::Continue && entry.IsFolder()) Descend();
    }
    return WalkResult::Completed;
  }
};

FolderWalker::FolderWalker() : state_(std::make_unique<State>()) {}
FolderWalker::~FolderWalker() = default;

void FolderWalker::SetMaxOpenLevels(int levels) { state_->maxOpenLevels = std::max(levels, 2); }

int FolderWalker::SkippedFolders() const { return state_->skipped; }

WalkResult FolderWalker::Walk(const QString& root, const Visitor& visit) {
  State& s = *state_;
  s.PopAll();
  s.skipped = 0;
  s.who = AccessIdentity::Current();
  s.cursor.who = &s.who;
  const WalkResult started = s.Start(root);
  if (started != WalkResult::Completed) return started;
  const WalkResult result = s.Run(visit);
  s.rootHandle.Reset();
  return result;
}

}  // namespace platform
