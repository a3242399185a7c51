/*
 * Forwards each folder request straight to the platform layer and returns the platform's text
 * without changing it.
 */
#include "util/folder_utils.h"

#include "platform/folders.h"

QString TempFolder() { return platform::TempFolder(); }
QString CurrentFolder() { return platform::CurrentFolder(); }
QString ProgramFolder() { return platform::ProgramFolder(); }
QString SpecialFolderPath(int csidl, bool create) { return platform::SpecialFolder(csidl, create); }
