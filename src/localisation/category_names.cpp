#include "localisation/category_names.h"

#include "engine/app_categories.h"
#include "localisation/string_table.h"

#include <array>

const QString* AppCategoryNameVar(int id) {
  static const std::array<const QString*, kAppCategoryCount> names = {
      &STR_ZKR_ScanTypes0, &STR_ZKR_ScanTypes1, &STR_ZKR_ScanTypes2, &STR_ZKR_ScanTypes3,
      &STR_ZKR_ScanTypes4, &STR_ZKR_ScanTypes5, &STR_ZKR_ScanTypes6, &STR_ZKR_ScanTypes7,
      &STR_ZKR_ScanTypes8, &STR_ZKR_ScanTypes9, &STR_ZKR_ScanTypes10};
  return id >= 0 && id < kAppCategoryCount ? names[size_t(id)] : nullptr;
}
