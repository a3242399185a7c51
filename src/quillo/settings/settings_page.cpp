/*
 * Lets the user edit a settings page's list through an edit box, with the base class doing the
 * shared work and each page supplying its controls, text rules and entries. Load fills the list
 * from the options' entries, selects the first row and clears the dialog's dirty mark. Selecting a
 * row copies its text into the edit box and enables Delete and Replace. Add and Replace both check
 * the edit text through CheckedEditText before they change a row, and every change marks the
 * dialog dirty. FLoading is set while the code itself changes rows, and OnSelectItem and
 * OnItemChecked return early while it is set.
 */
#include "quillo/settings/settings_page.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "options/app_options.h"
#include "quillo/globals/global_objects.h"
#include "quillo/settings/settings_dialog.h"
#include "quillo/settings/settings_list.h"

// The state carries over from one opening of the dialog to the next; a new
// dialog starts its buttons from it.
void TSettingListTab::SetEditabled(bool AValue) {
  // When the state is unchanged the buttons are left alone, and without a dialog FEditabled keeps
  // its old value.
  if (!SettingsWindow || FEditabled == AValue) return;
  FEditabled = AValue;
  const TControls controls = Controls();
  controls.Delete->setEnabled(AValue);
  controls.Replace->setEnabled(AValue);
}

void TSettingListTab::Load() {
  if (!SettingsWindow || !AppOptions) return;
  const TControls controls = Controls();
  FLoading = true;
  controls.List->clear();
  for (int i = 0; i < EntryCount(); ++i) {
    AppendCheckRow(controls.List, EntryText(i), EntryChecked(i));
    // The row and the entry index are the same here, because rows are appended in entry order to a
    // cleared list.
    LoadRowExtras(i, i);
  }
  FLoading = false;
  if (controls.List->topLevelItemCount() > 0) {
    SelectRow(controls.List, 0);
    controls.List->setFocus();
  }
  // This runs after FLoading is cleared, so the edit box and buttons follow the selection; on an
  // empty list the row is -1 and Delete and Replace are disabled.
  OnSelectItem();
  // Loading the stored entries is not an edit.
  SettingsWindow->SetDirty(false);
}

void TSettingListTab::OnSelectItem() {
  if (!SettingsWindow || !AppOptions || FLoading) return;
  const TControls controls = Controls();
  const int row = SelectedRow(controls.List);
  if (row >= 0) {
    const QTreeWidgetItem* item = controls.List->topLevelItem(row);
    controls.Edit->setText(item->text(0));
    ShowRowExtras(item);
  }
  SetEditabled(row >= 0);
}

void TSettingListTab::OnItemChecked() {
  if (SettingsWindow && AppOptions && !FLoading) SettingsWindow->SetDirty(true);
}

QString TSettingListTab::CheckedEditText(int ASkip) {
  const TControls controls = Controls();
  const QString text = TrimmedEditText(controls.Edit);
  if (!IsValidText(text)) {
    controls.Edit->setText(text);
    WarnSettings(InvalidWarning(), controls.Edit);
    return {};
  }
  for (int i = 0; i < controls.List->topLevelItemCount(); ++i) {
    // Add passes -1, so every row is compared; Replace passes its own row, so keeping that row's
    // text is not a duplicate.
    if (i == ASkip || !SameText(controls.List->topLevelItem(i)->text(0), text)) continue;
    WarnSettings(ExistWarning(), controls.Edit);
    return {};
  }
  return text;
}

void TSettingListTab::Add() {
  if (!SettingsWindow || !AppOptions) return;
  const QString text = CheckedEditText(-1);
  // An empty result means the text was rejected and a warning was already shown.
  if (text.isEmpty()) return;
  QTreeWidget* list = Controls().List;
  FLoading = true;
  AppendCheckRow(list, text, AddsChecked());
  // The new row is the last one, which is why its index is the count minus one.
  SetRowExtras(list->topLevelItemCount() - 1);
  FLoading = false;
  list->clearSelection();
  SelectRow(list, list->topLevelItemCount() - 1);
  SettingsWindow->SetDirty(true);
}

// The row's check mark stays.
void TSettingListTab::Replace() {
  if (!SettingsWindow || !AppOptions) return;
  const int row = SelectedRow(Controls().List);
  if (row < 0) return;
  const QString text = CheckedEditText(row);
  if (text.isEmpty()) return;
  FLoading = true;
  Controls().List->topLevelItem(row)->setText(0, text);
  SetRowExtras(row);
  FLoading = false;
  SettingsWindow->SetDirty(true);
}

void TSettingListTab::Delete() {
  if (!SettingsWindow || !AppOptions) return;
  FLoading = true;
  // When nothing was deleted, the dialog is not marked dirty.
  const bool deleted = DeleteSelectedRow(Controls().List);
  FLoading = false;
  if (!deleted) return;
  // Refreshes the edit box and the buttons for whatever row is selected after the removal.
  OnSelectItem();
  SettingsWindow->SetDirty(true);
}
