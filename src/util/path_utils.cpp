#include "util/path_utils.h"

QString IncludeBackslash(const QString& path) { return PathRules::Host().IncludeBackslash(path); }
QString ExcludeBackslash(const QString& path) { return PathRules::Host().ExcludeBackslash(path); }
QString FolderOf(const QString& path) { return PathRules::Host().FolderOf(path); }
QString TrimmedFileName(const QString& path) { return PathRules::Host().TrimmedFileName(path); }
QString DriveOf(const QString& path) { return PathRules::Host().DriveOf(path); }
QString BaseNameOf(const QString& path) { return PathRules::Host().BaseNameOf(path); }
bool IsValidPath(const QString& path, bool absolute) {
  return PathRules::Host().IsValidPath(path, absolute);
}
bool SamePath(QStringView a, QStringView b) { return PathRules::Host().SamePath(a, b); }
