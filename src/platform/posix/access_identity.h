#pragma once

#include <QtGlobal>

#include <sys/types.h>

#include <vector>

namespace platform {

// Who the permission bits are checked for: the effective user and groups,
// read once per listing, walk or delete batch.
struct AccessIdentity {
  uid_t uid = 0;
  gid_t gid = 0;
  std::vector<gid_t> groups;

  static AccessIdentity Current();
  bool InGroup(gid_t group) const;
};

// Whether the identity lacks write permission on a file with these owner and
// mode bits. Root may write anything, so for root a file counts as read-only
// when nobody has a write bit: the file is still marked read-only, and a
// cleaner running as root must not delete what every owner protected.
bool IsReadOnlyFor(const AccessIdentity& who, quint32 mode, quint32 uid, quint32 gid);

}  // namespace platform
