#include "cli/category_info.h"

#include "cli/scan_selection.h"
#include "engine/app_categories.h"
#include "engine/app_cleaner.h"
#include "localisation/string_table.h"
#include "options/app_options.h"

#include <array>

namespace {

const std::array<const QString*, kAppCategoryCount> kNames = {
    &STR_ZKR_ScanTypes0, &STR_ZKR_ScanTypes1, &STR_ZKR_ScanTypes2, &STR_ZKR_ScanTypes3,
    &STR_ZKR_ScanTypes4, &STR_ZKR_ScanTypes5, &STR_ZKR_ScanTypes6, &STR_ZKR_ScanTypes7,
    &STR_ZKR_ScanTypes8, &STR_ZKR_ScanTypes9, &STR_ZKR_ScanTypes10,
};

}  // namespace

QString CategoryName(int id) {
  return id >= 0 && id < kAppCategoryCount ? *kNames[size_t(id)] : QString();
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
