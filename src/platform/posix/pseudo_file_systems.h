#pragma once

namespace platform {

// Whether the open folder lies on a kernel interface file system (/proc,
// /sys, /dev and their kin) that a cleaner must never walk. absolutePath is
// the folder's symlink-free path; /dev is recognised by place because its
// file system type is the same as that of an ordinary RAM disk.
bool IsPseudoFileSystemFolder(int folderFd, const char* absolutePath);

}  // namespace platform
