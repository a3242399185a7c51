#pragma once

#include "platform/file_entry.h"

#include <dirent.h>

namespace platform {

inline bool IsDotOrDotDot(const char* name) {
  return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// The kind a folder records for an entry (d_type); false when it records none.
inline bool KindOfDirentType(unsigned char type, FileKind* kind) {
  switch (type) {
    case DT_UNKNOWN: return false;
    case DT_REG: *kind = FileKind::Regular; return true;
    case DT_DIR: *kind = FileKind::Directory; return true;
    case DT_LNK: *kind = FileKind::Symlink; return true;
    default: *kind = FileKind::Other; return true;
  }
}

}  // namespace platform
