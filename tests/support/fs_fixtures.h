#pragma once

#include <QByteArray>
#include <QString>

#include "platform/file_entry.h"
#include "support/temp_tree.h"

#include <sys/types.h>

#include <functional>

// Building blocks for tests on real trees: special files, raw native names,
// ownership, a process that holds a file open, and running code as another
// user in a child process.
namespace fs_fixtures {

constexpr uid_t kNobodyUid = 65534;
constexpr gid_t kNobodyGid = 65534;

QByteArray Native(const QString& path);

// Each throws std::runtime_error when the system refuses.
void MakeFolder(const QByteArray& path, mode_t mode = 0755);
void MakeFile(const QByteArray& path, const QByteArray& bytes = "x", mode_t mode = 0644);
void MakeSymlink(const QByteArray& target, const QByteArray& path);
void MakeFifo(const QByteArray& path);
void MakeSocket(const QByteArray& path);  // a bound, then closed, unix socket

// The identity of the entry itself (symlinks not followed), as a delete
// checks it.
platform::FileIdentity IdentityOf(const QByteArray& path);

// Whether anything of that name exists (symlinks not followed).
bool Exists(const QByteArray& path);

// lchown of the folder and everything in it.
void ChownTree(const QByteArray& path, uid_t uid, gid_t gid);

bool IsRoot();

// Runs body in a forked child that has dropped to uid/gid (no supplementary
// groups) and returns its exit status (body's result), or -1 when the child
// could not change user or died.
int RunAs(uid_t uid, gid_t gid, const std::function<int()>& body);

// A shell process that holds the file open for reading until destroyed.
class HeldOpen {
public:
  explicit HeldOpen(const QByteArray& path);
  ~HeldOpen();
  HeldOpen(const HeldOpen&) = delete;
  HeldOpen& operator=(const HeldOpen&) = delete;
  bool Ready() const { return ready_; }

private:
  pid_t pid_ = -1;
  bool ready_ = false;
};

// Removes everything below the folder without following symlinks, whatever
// the names (QDir cannot remove names that are not valid UTF-8).
void RemoveContents(const QByteArray& folder);

// A TempTree that is emptied with native calls first, so that odd names and
// read-only folders do not outlive the test.
class CleanTree : public TempTree {
public:
  ~CleanTree() { RemoveContents(Native(Root())); }
};

}  // namespace fs_fixtures
