#include "engine/app_folders.h"

#include "util/folder_utils.h"

#include <QDir>

TZKRAppFolders TZKRAppFolders::System() {
  TZKRAppFolders folders;
  folders.TempFolder = [] { return ::TempFolder(); };
  folders.CurrentFolder = [] { return ::CurrentFolder(); };
  folders.SpecialFolder = [](int csidl, bool create) { return SpecialFolderPath(csidl, create); };
  folders.TrashScope = [] { return platform::CurrentTrashScope(); };
  folders.HomeFolder = [] { return QDir::homePath(); };
  return folders;
}
