#include "ui/setting_ext_tab.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "localisation/string_table.h"
#include "options/app_options.h"
#include "startup/global_objects.h"
#include "ui/settings_dialog.h"
#include "ui/settings_list.h"
#include "util/text_utils.h"

namespace {

bool Usable() { return SettingsWindow && AppOptions; }

bool SameExt(const QString& A, const QString& B) { return SameTextNoCase(A, B); }

}  // namespace

void TZKRSettingForm_ExtTab::SetExtEditabled(bool AValue) {
  if (!SettingsWindow || FExtEditabled == AValue) return;
  FExtEditabled = AValue;
  SettingsWindow->btnExtDelete->setEnabled(AValue);
  SettingsWindow->btnExtReplace->setEnabled(AValue);
}

// A separator or a NUL can never be part of a file name, so such an entry
// would never match anything.
bool TZKRSettingForm_ExtTab::IsValidExtension(const QString& AText) {
  return !AText.isEmpty() && !AText.contains(u'/') && !AText.contains(QChar(0));
}

void TZKRSettingForm_ExtTab::LoadExts() {
  if (!Usable()) return;
  QTreeWidget* list = SettingsWindow->lstExt;
  FLoadingExtList = true;
  list->clear();
  for (int i = 0; i < AppOptions->ExtListCount(); ++i)
    AppendCheckRow(list, AppOptions->ExtText(i), AppOptions->ExtChecked(i));
  FLoadingExtList = false;
  if (list->topLevelItemCount() > 0) {
    SelectRow(list, 0);
    list->setFocus();
  }
  OnExtSelectItem();
  SettingsWindow->SetDirty(false);
}

void TZKRSettingForm_ExtTab::OnExtSelectItem() {
  if (!Usable() || FLoadingExtList) return;
  const int row = SelectedRow(SettingsWindow->lstExt);
  if (row >= 0) SettingsWindow->txtExtEdit->setText(SettingsWindow->lstExt->topLevelItem(row)->text(0));
  SetExtEditabled(row >= 0);
}

void TZKRSettingForm_ExtTab::OnExtItemChecked() {
  if (Usable() && !FLoadingExtList) SettingsWindow->SetDirty(true);
}

QString TZKRSettingForm_ExtTab::CheckedEditText(int ASkip) {
  const QString text = TrimmedEditText(SettingsWindow->txtExtEdit);
  if (!IsValidExtension(text)) {
    WarnSettings(STR_ZKRExtSettingForm_InvalidExtension, SettingsWindow->txtExtEdit);
    return {};
  }
  if (ListHolds(SettingsWindow->lstExt, text, ASkip, SameExt)) {
    WarnSettings(STR_ZKRExtSettingForm_ExistExtension, SettingsWindow->txtExtEdit);
    return {};
  }
  return text;
}

// An extension added is checked at once.
void TZKRSettingForm_ExtTab::Add() {
  if (!Usable()) return;
  const QString text = CheckedEditText(-1);
  if (text.isEmpty()) return;
  QTreeWidget* list = SettingsWindow->lstExt;
  FLoadingExtList = true;
  AppendCheckRow(list, text, true);
  FLoadingExtList = false;
  list->clearSelection();
  SelectRow(list, list->topLevelItemCount() - 1);
  SettingsWindow->SetDirty(true);
}

void TZKRSettingForm_ExtTab::Replace() {
  if (!Usable()) return;
  const int row = SelectedRow(SettingsWindow->lstExt);
  if (row < 0) return;
  const QString text = CheckedEditText(row);
  if (text.isEmpty()) return;
  FLoadingExtList = true;
  SettingsWindow->lstExt->topLevelItem(row)->setText(0, text);
  FLoadingExtList = false;
  SettingsWindow->SetDirty(true);
}

void TZKRSettingForm_ExtTab::Delete() {
  if (!Usable()) return;
  FLoadingExtList = true;
  const bool deleted = DeleteSelectedRow(SettingsWindow->lstExt);
  FLoadingExtList = false;
  if (!deleted) return;
  OnExtSelectItem();
  SettingsWindow->SetDirty(true);
}

void TZKRSettingForm_ExtTab::Apply() {
  if (!Usable()) return;
  AppOptions->ClearExts();
  const QTreeWidget* list = SettingsWindow->lstExt;
  for (int i = 0; i < list->topLevelItemCount(); ++i) {
    const bool checked = RowChecked(list->topLevelItem(i));
    AppOptions->AddExt(list->topLevelItem(i)->text(0), checked, checked);
  }
  SettingsWindow->SetOK(true);
  SettingsWindow->SetDirty(false);
}
