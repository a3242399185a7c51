#pragma once

#include <QString>

namespace platform {

// A folder path as text ends with "/" (so an empty text gives "/").
inline QString WithSeparator(const QString& path) {
  return path.endsWith(u'/') ? path : path + u'/';
}

}  // namespace platform
