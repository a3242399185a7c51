#include "ui/setting_dir_tab.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "localisation/string_table.h"
#include "options/app_options.h"
#include "platform/real_folder.h"
#include "startup/global_objects.h"
#include "ui/ext_rules.h"
#include "ui/settings_dialog.h"
#include "ui/settings_list.h"
#include "util/path_utils.h"
#include "widgets/plixa_check_box.h"

namespace {

bool Usable() { return SettingsWindow && AppOptions; }

QString SubDirText(bool AIncludeSub) { return AIncludeSub ? STR_Yes : STR_No; }

}  // namespace

TZKRSettingForm_DirTab::TZKRSettingForm_DirTab()
    : ChooseFolder([](QWidget* AOwner, const QString& AStart) {
        return QFileDialog::getExistingDirectory(AOwner, QString(), AStart);
      }) {}

void TZKRSettingForm_DirTab::SetDirEditabled(bool AValue) {
  if (!SettingsWindow || FDirEditabled == AValue) return;
  FDirEditabled = AValue;
  SettingsWindow->btnDirDelete->setEnabled(AValue);
  SettingsWindow->btnDirReplace->setEnabled(AValue);
}

bool TZKRSettingForm_DirTab::IsValidScanFolder(const QString& AText) {
  return !AText.isEmpty() && IsValidPath(AText, true) && !platform::RealFolder(AText).isEmpty();
}

void TZKRSettingForm_DirTab::SetRowSubDir(int ARow, bool AIncludeSub) {
  QTreeWidgetItem* item = SettingsWindow->lstDir->topLevelItem(ARow);
  item->setText(1, SubDirText(AIncludeSub));
  item->setData(0, Qt::UserRole, AIncludeSub ? 1 : 0);
}

void TZKRSettingForm_DirTab::LoadDirs() {
  if (!Usable()) return;
  QTreeWidget* list = SettingsWindow->lstDir;
  FLoadingDirList = true;
  list->clear();
  for (int i = 0; i < AppOptions->DirListCount(); ++i) {
    AppendCheckRow(list, AppOptions->DirText(i), AppOptions->DirChecked(i));
    SetRowSubDir(i, AppOptions->DirIncludeSub(i));
  }
  FLoadingDirList = false;
  if (list->topLevelItemCount() > 0) {
    SelectRow(list, 0);
    list->setFocus();
  }
  OnDirSelectItem();
  SettingsWindow->SetDirty(false);
}

void TZKRSettingForm_DirTab::OnDirSelectItem() {
  if (!Usable() || FLoadingDirList) return;
  const int row = SelectedRow(SettingsWindow->lstDir);
  if (row >= 0) {
    const QTreeWidgetItem* item = SettingsWindow->lstDir->topLevelItem(row);
    SettingsWindow->txtDirEdit->setText(item->text(0));
    SettingsWindow->chkDirIncludeSubDir->setChecked(item->data(0, Qt::UserRole).toInt() != 0);
  }
  SetDirEditabled(row >= 0);
}

void TZKRSettingForm_DirTab::OnDirItemChecked() {
  if (Usable() && !FLoadingDirList) SettingsWindow->SetDirty(true);
}

void TZKRSettingForm_DirTab::Browse() {
  if (!Usable() || !ChooseFolder) return;
  const QString folder = ChooseFolder(SettingsWindow, SettingsWindow->txtDirEdit->text());
  if (!folder.isEmpty()) SettingsWindow->txtDirEdit->setText(folder);
}

QString TZKRSettingForm_DirTab::CheckedEditText(int ASkip) {
  const QString text = TrimmedEditText(SettingsWindow->txtDirEdit);
  if (!IsValidScanFolder(text)) {
    SettingsWindow->txtDirEdit->setText(text);
    WarnSettings(STR_ZKRExtSettingForm_InvalidPath, SettingsWindow->txtDirEdit);
    return {};
  }
  if (ListHolds(SettingsWindow->lstDir, text, ASkip, SameDir)) {
    WarnSettings(STR_ZKRExtSettingForm_ExistPath, SettingsWindow->txtDirEdit);
    return {};
  }
  return text;
}

// A folder added is not checked yet: it takes part in scans once checked.
void TZKRSettingForm_DirTab::Add() {
  if (!Usable()) return;
  const QString text = CheckedEditText(-1);
  if (text.isEmpty()) return;
  QTreeWidget* list = SettingsWindow->lstDir;
  FLoadingDirList = true;
  AppendCheckRow(list, text, false);
  SetRowSubDir(list->topLevelItemCount() - 1, SettingsWindow->chkDirIncludeSubDir->isChecked());
  FLoadingDirList = false;
  list->clearSelection();
  SelectRow(list, list->topLevelItemCount() - 1);
  SettingsWindow->SetDirty(true);
}

void TZKRSettingForm_DirTab::Replace() {
  if (!Usable()) return;
  const int row = SelectedRow(SettingsWindow->lstDir);
  if (row < 0) return;
  const QString text = CheckedEditText(row);
  if (text.isEmpty()) return;
  FLoadingDirList = true;
  SettingsWindow->lstDir->topLevelItem(row)->setText(0, text);
  SetRowSubDir(row, SettingsWindow->chkDirIncludeSubDir->isChecked());
  FLoadingDirList = false;
  SettingsWindow->SetDirty(true);
}

void TZKRSettingForm_DirTab::Delete() {
  if (!Usable()) return;
  FLoadingDirList = true;
  const bool deleted = DeleteSelectedRow(SettingsWindow->lstDir);
  FLoadingDirList = false;
  if (!deleted) return;
  OnDirSelectItem();
  SettingsWindow->SetDirty(true);
}

void TZKRSettingForm_DirTab::Apply() {
  if (!Usable()) return;
  AppOptions->ClearDirs();
  const QTreeWidget* list = SettingsWindow->lstDir;
  for (int i = 0; i < list->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* item = list->topLevelItem(i);
    AppOptions->AddDir(item->text(0), item->data(0, Qt::UserRole).toInt() != 0, RowChecked(item));
  }
  SettingsWindow->SetOK(true);
  SettingsWindow->SetDirty(false);
}
