#include "cli/category_info.h"

#include "cli/scan_selection.h"
#include "engine/app_categories.h"
#include "engine/app_cleaner.h"
#include "localisation/category_names.h"
#include "options/app_options.h"


QString CategoryName(int id) {
  const QString* name = AppCategoryNameVar(id);
  return name ? *name : QString();
}

std::vector<CliDir> CategoryFolders(int id, const TZKRAppCleaner& cleaner,
                                    const TZKRAppOptions& options) {
  if (id == zacOtherFiles) return CheckedDirs(options);
  std::vector<CliDir> folders;
  for (const QString& path : cleaner.CategoryFolders(AppCategoryBit(id))) folders.push_back({path, true});
  return folders;
}

QString NoFolderNote(int id) {
  if (id == zacOfficeSetupFiles || id == zacMediaPlayerFiles) return QStringLiteral("nothing to scan");
  if (id == zacOtherFiles) return QStringLiteral("no folder checked in the options");
  return QStringLiteral("this system has none");
}
