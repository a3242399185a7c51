#include "platform/posix/regular_file_guard.h"

#include "platform/posix/open_file_probe.h"

namespace platform {

namespace {

DeleteResult ResultOfProbe(OpenProbe probe, int leaseFd, UniqueFd* lease) {
  lease->Reset(leaseFd);
  switch (probe) {
    case OpenProbe::Free: return DeleteResult::Deleted;
    case OpenProbe::InUse: return DeleteResult::InUse;
    case OpenProbe::Changed: return DeleteResult::Replaced;
    case OpenProbe::Vanished: return DeleteResult::Vanished;
    case OpenProbe::Failed: return DeleteResult::Failed;
  }
  return DeleteResult::Failed;
}

}  // namespace

DeleteResult GuardRegularFile(int dirFd, const char* name, const FileEntry& entry,
                              bool breaksIgnored, UniqueFd* lease) {
  if (entry.attributes & FILE_ATTRIBUTE_READONLY) return DeleteResult::ReadOnly;
  int leaseFd = -1;
  const OpenProbe probe =
      ProbeOpenElsewhere(dirFd, name, dev_t(entry.device), ino_t(entry.inode), breaksIgnored, &leaseFd);
  return ResultOfProbe(probe, leaseFd, lease);
}

DeleteResult GuardOpenedRegularFile(UniqueFd file, const FileEntry& entry, bool breaksIgnored,
                                    UniqueFd* lease) {
  if (entry.attributes & FILE_ATTRIBUTE_READONLY) return DeleteResult::ReadOnly;
  int leaseFd = -1;
  const OpenProbe probe = ProbeOpenFile(file.Release(), dev_t(entry.device), ino_t(entry.inode),
                                        breaksIgnored, &leaseFd);
  return ResultOfProbe(probe, leaseFd, lease);
}

}  // namespace platform
