#pragma once

#include "util/path_rules.h"

// Path helpers with the host's rule set (PathRules::Host()).
QString IncludeBackslash(const QString& path);
QString ExcludeBackslash(const QString& path);
QString FolderOf(const QString& path);
QString TrimmedFileName(const QString& path);
QString DriveOf(const QString& path);
QString BaseNameOf(const QString& path);
bool IsValidPath(const QString& path, bool absolute);
bool SamePath(QStringView a, QStringView b);
