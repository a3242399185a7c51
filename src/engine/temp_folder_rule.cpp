#include "engine/temp_folder_rule.h"

#include "engine/live_state_names.h"

#include <algorithm>

namespace {

constexpr qint64 kFileTimePerHour = qint64(3600) * 10000000;
// A century; larger settings would overflow the file time and mean the same.
constexpr qint32 kMaxMinAgeHours = 24 * 366 * 100;

}  // namespace

TZKRTempFolderRule::TZKRTempFolderRule(quint32 uid, TFileTime now, qint32 minAgeHours)
    : FUid(uid), FKeepFrom(0) {
  if (minAgeHours <= 0) return;
  const TFileTime window = std::min(minAgeHours, kMaxMinAgeHours) * kFileTimePerHour;
  FKeepFrom = std::max<TFileTime>(now - window, 1);  // 1, not 0: 0 means no age test
}

TFileTime TZKRTempFolderRule::LastTouched(const platform::FileEntry& entry) {
  const TFileTime structural = std::max(entry.changeTime, entry.lastWriteTime);
  if (entry.kind == platform::FileKind::Directory) return structural;
  return std::max(structural, entry.lastAccessTime);
}

TZKRTempFolderRule::Verdict TZKRTempFolderRule::Judge(QByteArrayView name, int depth,
                                                      const platform::FileEntry& entry) const {
  if (entry.ownerId != FUid) return Verdict::NotOurs;
  if (depth == 0 && IsLiveStateName(name)) return Verdict::Kept;
  // A time in the future (a clock set back) counts as recent too.
  if (FKeepFrom != 0 && LastTouched(entry) >= FKeepFrom) return Verdict::Kept;
  return Verdict::Take;
}
