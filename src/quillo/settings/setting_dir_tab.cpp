/*
 * Gives the shared settings list tab the folder list's behaviour: the controls it uses, how rows
 * are compared and validated, and how each row's include-subfolders flag is shown and stored. The
 * flag is kept as 1 or 0 in the first column's user data, with Yes or No as text in the second
 * column. Rows are loaded from the options, and Apply rebuilds the options' folder list from the
 * rows in their list order.
 */
#include "quillo/settings/setting_dir_tab.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "localisation/string_table.h"
#include "options/app_options.h"
#include "platform/file_stamp.h"
#include "quillo/globals/global_objects.h"
#include "quillo/settings/ext_rules.h"
#include "quillo/settings/settings_dialog.h"
#include "quillo/settings/settings_list.h"
#include "util/path_utils.h"
#include "widgets/controls/plixa_check_box.h"

TZKRSettingForm_DirTab::TZKRSettingForm_DirTab()
    : ChooseFolder([](QWidget* AOwner, const QString& AStart) {
        // An empty result, as from a cancelled dialog, is not applied by Browse.
        return QFileDialog::getExistingDirectory(AOwner, QString(), AStart);
      }) {}

// Whether the folder exists is not asked: a drive not mounted yet or a folder
// still to be made is a fine rule. A path that names a file is not.
bool TZKRSettingForm_DirTab::IsValidScanFolder(const QString& AText) {
  // A relative path, an invalid one, or one that would not survive the rule text fails before the
  // disk is touched.
  if (AText.isEmpty() || !QDir::isAbsolutePath(AText) || !IsValidPath(AText, true) || !CanCarryDir(AText))
    return false;
  const platform::FileStamp stamp = platform::StampOf(AText);
  // Only an existing regular file is refused; a path that does not exist passes.
  return !(stamp.exists && stamp.regularFile);
}

TSettingListTab::TControls TZKRSettingForm_DirTab::Controls() const {
  return {SettingsWindow->lstDir, SettingsWindow->txtDirEdit, SettingsWindow->btnDirDelete,
          SettingsWindow->btnDirReplace};
}

// Duplicates are found by folder comparison, so a trailing separator does not make a second entry.
bool TZKRSettingForm_DirTab::SameText(const QString& A, const QString& B) const { return SameDir(A, B); }
const QString& TZKRSettingForm_DirTab::InvalidWarning() const { return STR_ZKRExtSettingForm_InvalidPath; }
const QString& TZKRSettingForm_DirTab::ExistWarning() const { return STR_ZKRExtSettingForm_ExistPath; }
int TZKRSettingForm_DirTab::EntryCount() const { return AppOptions->DirListCount(); }
QString TZKRSettingForm_DirTab::EntryText(int AIndex) const { return AppOptions->DirText(AIndex); }
bool TZKRSettingForm_DirTab::EntryChecked(int AIndex) const { return AppOptions->DirChecked(AIndex); }

// The second column in words, the flag as the row's attached value.
void TZKRSettingForm_DirTab::SetRowSubDir(int ARow, bool AIncludeSub) {
  QTreeWidgetItem* item = SettingsWindow->lstDir->topLevelItem(ARow);
  item->setText(1, AIncludeSub ? STR_Yes : STR_No);
  item->setData(0, Qt::UserRole, AIncludeSub ? 1 : 0);
}

void TZKRSettingForm_DirTab::LoadRowExtras(int ARow, int AIndex) {
  SetRowSubDir(ARow, AppOptions->DirIncludeSub(AIndex));
}

void TZKRSettingForm_DirTab::SetRowExtras(int ARow) {
  SetRowSubDir(ARow, SettingsWindow->chkDirIncludeSubDir->isChecked());
}

void TZKRSettingForm_DirTab::ShowRowExtras(const QTreeWidgetItem* AItem) {
  SettingsWindow->chkDirIncludeSubDir->setChecked(AItem->data(0, Qt::UserRole).toInt() != 0);
}

void TZKRSettingForm_DirTab::Browse() {
  if (!SettingsWindow || !AppOptions || !ChooseFolder) return;
  const QString folder = ChooseFolder(SettingsWindow, SettingsWindow->txtDirEdit->text());
  if (!folder.isEmpty()) SettingsWindow->txtDirEdit->setText(folder);
}

void TZKRSettingForm_DirTab::Apply() {
  if (!SettingsWindow || !AppOptions) return;
  // The options' folders are replaced as a whole, so rows removed from the list are gone from the
  // options too.
  AppOptions->ClearDirs();
  const QTreeWidget* list = SettingsWindow->lstDir;
  for (int i = 0; i < list->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* item = list->topLevelItem(i);
    // Each row keeps its list order, with the subfolder flag read from its user data and its tick
    // state.
    AppOptions->AddDir(item->text(0), item->data(0, Qt::UserRole).toInt() != 0, RowChecked(item));
  }
  SettingsWindow->SetOK(true);
  // Marked clean only after every row has been written.
  SettingsWindow->SetDirty(false);
}
