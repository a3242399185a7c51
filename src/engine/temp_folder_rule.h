#pragma once

#include "platform/file_entry.h"
#include "util/file_time.h"

#include <QByteArrayView>
#include <QtGlobal>

// What the temporary-files category may take from a temporary folder that all
// users and running services share. Only the user's own entries count; an
// entry touched recently, or one that is the live state of a running system,
// is kept: a file open at the moment of the scan is not the only one in use.
class TZKRTempFolderRule {
public:
  enum class Verdict {
    Take,     // the user's and neither recent nor live
    NotOurs,  // another user's (or vanished): none of this user's business
    Kept,     // the user's, but recent or live: left and counted as kept
  };

  static constexpr qint32 kDefaultMinAgeHours = 24;

  // minAgeHours: entries touched within that many hours before now are kept;
  // 0 or less turns the age test off.
  TZKRTempFolderRule(quint32 uid, TFileTime now, qint32 minAgeHours);

  // depth: 0 for an entry directly in the temporary folder, where the
  // well-known live-state entries sit.
  Verdict Judge(QByteArrayView name, int depth, const platform::FileEntry& entry) const;

  // The time an entry was last touched: for a file the newest of access,
  // change and modify time. A folder's access time moves whenever anyone
  // lists it (this scan too), so a folder counts as touched only when an
  // entry was added, removed or renamed in it, or its metadata changed.
  static TFileTime LastTouched(const platform::FileEntry& entry);

private:
  quint32 FUid;
  TFileTime FKeepFrom;  // entries touched at or after this are recent; 0: no age test
};
