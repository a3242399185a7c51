#include "karbin/engine/download_error.h"

#include <cerrno>

quint32 LastSystemErrorCode() {
  switch (errno) {
    case ENOENT: return 2;    // file not found
    case ENOTDIR: return 3;   // path not found
    case EMFILE:
    case ENFILE: return 4;    // too many open files
    case EACCES:
    case EPERM: return 5;     // access denied
    case ENOMEM: return 8;    // not enough memory
    case EROFS: return 19;    // write protected
    case EIO: return 29;      // write fault
    case EBUSY: return 32;    // sharing violation
    case ENOSPC:
    case EDQUOT: return 112;  // disk full
    case ENAMETOOLONG: return 206;
    case ELOOP: return 1921;  // a symlink stands at the name: it is never followed
    case EISDIR:
    case EEXIST: return 183;  // already exists
    default: return kZunUnknownError;
  }
}

void ThrowLastSystemError() { throw TZunDownloadError(LastSystemErrorCode()); }
