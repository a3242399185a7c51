#pragma once

// The inside of FileDeleter, shared by its one-file path (delete_file.cpp)
// and its rounds (delete_rounds.cpp).

#include <sys/stat.h>

#include <memory>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/delete_file.h"
#include "platform/posix/access_identity.h"
#include "platform/posix/open_file_probe.h"
#include "platform/posix/submission_ring.h"
#include "platform/posix/unique_fd.h"

namespace platform {

// Files handed to the kernel at once; a round's removals take two entries
// each (the unlink and the close of the lease).
constexpr size_t kRound = 64;

// One file of a round.
struct RunItem {
  std::shared_ptr<const UniqueFd> folder;
  QByteArray name;
  int fd = -1;  // the file, opened
  struct statx look;
  bool looked = false;
  bool done = false;      // its result is known
  bool deferred = false;  // another name of a file already in the round: after it
};

struct FileDeleter::State {
  AccessIdentity who = AccessIdentity::Current();
  const bool breaksIgnored = LeaseBreakSignalIgnored();
  std::vector<QByteArray> components;
  // The native text of the folder parentFd was opened for, when it may serve
  // the next path.
  std::optional<QByteArray> parentPath;
  // Shared with the files of a run that still need it.
  std::shared_ptr<const UniqueFd> parentFd = std::make_shared<UniqueFd>();
  KeptRing ring{2 * kRound, {IORING_OP_OPENAT, IORING_OP_STATX, IORING_OP_UNLINKAT, IORING_OP_CLOSE}};
  std::uint64_t ringThread = 0;  // the one thread a ring serves (see ThisThread)
  std::vector<RunItem> items;

  // Sets *name to the last component of path and parentFd to the folder
  // holding it. Files of one folder come in runs, so a path whose folder text
  // is the previous one's keeps the folder already opened.
  DeleteResult Resolve(const QString& path, QByteArray* name);

  // The entry name in folder is looked at first, then checked and removed.
  DeleteResult DeleteLooked(int folder, const char* name,
                            const std::optional<FileIdentity>& expected);

  // The entry name in folder, as the caller saw it: a regular file is opened
  // first, anything else (or what does not open) is looked at first.
  DeleteResult DeleteNamed(int folder, const char* name,
                           const std::optional<FileIdentity>& expected);

  // A regular file the caller saw, already opened by name: everything else
  // is learnt from the open file, which saves a look-up per file. Opening
  // before looking is safe: no symlink is followed, a FIFO is not waited on,
  // a terminal is not taken, a socket fails to open, and only a process
  // allowed to make device nodes could put one in the file's place. Whatever
  // was opened but is not the file seen is refused.
  DeleteResult DeleteOpened(int folder, UniqueFd file, const char* name,
                            const FileIdentity& expected);

  // Everything but the removal for an opened file described by entry; on
  // Deleted, *lease may hold the lease to keep until the name is gone.
  DeleteResult CheckOpened(UniqueFd file, const FileEntry& entry, const FileIdentity& expected,
                           UniqueFd* lease);

  // The ring of this deleter, made at the first run (again when another
  // thread runs it); null without one.
  SubmissionRing* Ring();

  void DeleteRound(const DeleteRequest* requests, size_t count, DeleteResult* results);
  bool OpenRound(const DeleteRequest* requests, DeleteResult* results);
  bool LookRound(DeleteResult* results);
  bool SameFileEarlier(size_t index) const;
  void CheckRound(const DeleteRequest* requests, DeleteResult* results);
  bool RemoveRound(DeleteResult* results);
  void Abandon(DeleteResult* results);
  void RunDeferred(const DeleteRequest* requests, DeleteResult* results);
};

// Why an unlink failed.
DeleteResult ResultOfUnlinkError(int error);

}  // namespace platform
