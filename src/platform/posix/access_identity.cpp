#include "platform/posix/access_identity.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace platform {

AccessIdentity AccessIdentity::Current() {
  AccessIdentity who;
  who.uid = ::geteuid();
  who.gid = ::getegid();
  const int count = ::getgroups(0, nullptr);
  if (count > 0) {
    who.groups.resize(size_t(count));
    const int got = ::getgroups(count, who.groups.data());
    who.groups.resize(size_t(std::max(got, 0)));
  }
  return who;
}

bool AccessIdentity::InGroup(gid_t group) const {
  return group == gid || std::find(groups.begin(), groups.end(), group) != groups.end();
}

bool IsReadOnlyFor(const AccessIdentity& who, quint32 mode, quint32 uid, quint32 gid) {
  if (who.uid == 0) return (mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
  // The kernel applies the first class that matches, not the most generous one.
  if (uid == who.uid) return (mode & S_IWUSR) == 0;
  if (who.InGroup(gid)) return (mode & S_IWGRP) == 0;
  return (mode & S_IWOTH) == 0;
}

}  // namespace platform
