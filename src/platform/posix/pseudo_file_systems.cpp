#include "platform/posix/pseudo_file_systems.h"

#include "platform/posix/mount_info.h"

#include <linux/magic.h>
#include <sys/statfs.h>

namespace platform {
namespace {

bool IsPseudoType(long type) {
  switch (type) {
    case PROC_SUPER_MAGIC:
    case SYSFS_MAGIC:
    case DEVPTS_SUPER_MAGIC:
    case DEBUGFS_MAGIC:
    case TRACEFS_MAGIC:
    case SECURITYFS_MAGIC:
    case CGROUP_SUPER_MAGIC:
    case CGROUP2_SUPER_MAGIC:
    case BPF_FS_MAGIC:
    case PSTOREFS_MAGIC:
    case EFIVARFS_MAGIC:
    case BINFMTFS_MAGIC:
    case NSFS_MAGIC:
    case 0x19800202:  // mqueue
    case 0x62656570:  // configfs
    case 0x65735543:  // fusectl
      return true;
    default: return false;
  }
}

}  // namespace

bool IsPseudoFileSystemFolder(int folderFd, const char* absolutePath) {
  if (IsInPseudoTree(absolutePath)) return true;
  struct statfs fs;
  return ::fstatfs(folderFd, &fs) == 0 && IsPseudoType(long(fs.f_type));
}

}  // namespace platform
