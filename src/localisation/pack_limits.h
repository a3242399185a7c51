#pragma once

#include <QStringView>
#include <QtGlobal>

// Longest text a pack may give one string (the longest built-in text is a few
// hundred characters). A longer value is not taken: a hostile pack could
// otherwise hand the windows megabytes of caption to lay out.
inline constexpr qsizetype kMaxPackTextLength = 4096;

inline bool FitsPackLimit(QStringView text) {
  return text.size() <= kMaxPackTextLength;
}
