#include "quillo/settings/setting_ext_tab.h"

#include <QTreeWidget>

#include "localisation/string_table.h"
#include "options/app_options.h"
#include "quillo/globals/global_objects.h"
#include "quillo/settings/ext_rules.h"
#include "quillo/settings/settings_dialog.h"
#include "quillo/settings/settings_list.h"
#include "util/text_utils.h"

// A separator or a NUL can never be part of a file name, so such an entry
// would never match anything; an entry the rule text cannot carry would come
// back as another one.
bool TZKRSettingForm_ExtTab::IsValidExtension(const QString& AText) {
  return !AText.isEmpty() && !AText.contains(u'/') && !AText.contains(QChar(0)) && CanCarryExt(AText);
}

TSettingListTab::TControls TZKRSettingForm_ExtTab::Controls() const {
  return {SettingsWindow->lstExt, SettingsWindow->txtExtEdit, SettingsWindow->btnExtDelete,
          SettingsWindow->btnExtReplace};
}

bool TZKRSettingForm_ExtTab::SameText(const QString& A, const QString& B) const { return SameTextNoCase(A, B); }
const QString& TZKRSettingForm_ExtTab::InvalidWarning() const { return STR_ZKRExtSettingForm_InvalidExtension; }
const QString& TZKRSettingForm_ExtTab::ExistWarning() const { return STR_ZKRExtSettingForm_ExistExtension; }
int TZKRSettingForm_ExtTab::EntryCount() const { return AppOptions->ExtListCount(); }
QString TZKRSettingForm_ExtTab::EntryText(int AIndex) const { return AppOptions->ExtText(AIndex); }
bool TZKRSettingForm_ExtTab::EntryChecked(int AIndex) const { return AppOptions->ExtChecked(AIndex); }

// The default flag follows the check mark.
void TZKRSettingForm_ExtTab::Apply() {
  if (!SettingsWindow || !AppOptions) return;
  AppOptions->ClearExts();
  const QTreeWidget* list = SettingsWindow->lstExt;
  for (int i = 0; i < list->topLevelItemCount(); ++i) {
    const bool checked = RowChecked(list->topLevelItem(i));
    AppOptions->AddExt(list->topLevelItem(i)->text(0), checked, checked);
  }
  SettingsWindow->SetOK(true);
  SettingsWindow->SetDirty(false);
}
