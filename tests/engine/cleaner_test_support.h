#pragma once

#include "engine/app_cleaner.h"
#include "support/fs_fixtures.h"

#include <QString>
#include <QtGlobal>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>

#include <vector>

// What the application cleaner reported, in order.
struct AppReport {
  quint32 scanType = 0;
  QString name;
  quint32 size32 = 0;
  bool hasTime = false;
  TFileTime time = 0;
  quint32 attributes = 0;
  qint64 fullSize = 0;  // from ScanningEntry, -1 when there was none
  platform::FileIdentity identity;
};

inline void RecordReports(TZKRAppCleaner& cleaner, std::vector<AppReport>* out) {
  cleaner.SetOnScanning([&cleaner, out](quint32 type, const QString& name, quint32 size,
                                        const TFileTime* time, quint32 attributes) {
    const platform::FileEntry* entry = cleaner.ScanningEntry();
    out->push_back({type, name, size, time != nullptr, time ? *time : 0, attributes,
                    entry ? entry->size : -1, entry ? entry->Identity() : platform::FileIdentity{}});
  });
}

// Folders that all point into one test tree; the Windows folder is absent,
// as on this system.
inline TZKRAppFolders TreeFolders(const QString& root) {
  TZKRAppFolders folders;
  folders.TempFolder = [root] { return root + QStringLiteral("tmp/"); };
  folders.CurrentFolder = [root] { return root + QStringLiteral("cwd/"); };
  folders.SpecialFolder = [root](int csidl, bool) -> QString {
    switch (csidl) {
      case 8: return root + QStringLiteral("recent/");
      case 26: return root + QStringLiteral("config/");
      case 32: return root + QStringLiteral("cache/");
      default: return {};
    }
  };
  folders.TrashScope = [root] {
    platform::TrashScope scope;
    scope.homeTrash = root + QStringLiteral("Trash/");
    scope.uid = quint32(::geteuid());
    return scope;
  };
  folders.HomeFolder = [root] { return root + QStringLiteral("home/"); };
  return folders;
}

// Sets an entry's last-access and last-write times, seconds since 1970; a
// time of -1 stays as it is. The change time cannot be set: it becomes now.
inline void SetTimes(const QByteArray& path, qint64 accessSeconds, qint64 writeSeconds) {
  const auto spec = [](qint64 seconds) {
    return seconds < 0 ? timespec{0, UTIME_OMIT} : timespec{time_t(seconds), 0};
  };
  const struct timespec times[2] = {spec(accessSeconds), spec(writeSeconds)};
  if (::utimensat(AT_FDCWD, path.constData(), times, AT_SYMLINK_NOFOLLOW) != 0)
    throw std::runtime_error("utimensat");
}

inline void SetAccessTime(const QByteArray& path, qint64 unixSeconds) { SetTimes(path, unixSeconds, -1); }
