#include "engine/app_folders.h"

#include "platform/folders.h"
#include "util/folder_utils.h"

TZKRAppFolders TZKRAppFolders::System() {
  TZKRAppFolders folders;
  folders.TempFolder = [] { return ::TempFolder(); };
  folders.CurrentFolder = [] { return ::CurrentFolder(); };
  folders.SpecialFolder = [](int csidl, bool create) { return SpecialFolderPath(csidl, create); };
  folders.TrashScope = [] { return platform::CurrentTrashScope(); };
  folders.HomeFolder = [] { return platform::HomeFolder(); };
  return folders;
}
