#pragma once

#include <QString>

// Well-known folders; each non-empty result ends with the path separator.
QString TempFolder();
QString CurrentFolder();
QString ProgramFolder();
// The folder of a shell special-folder number, or an empty text when this
// system has none (callers then skip it).
QString SpecialFolderPath(int csidl, bool create);
