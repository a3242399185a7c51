/*
 * Shows the options' file-attribute mask as a list of check rows, one per attribute rule, and
 * writes the checked rows back into that mask. Load stores each rule's bit in its row's user data,
 * and Apply reads the bits back from there, so rows and mask bits are tied only through that data.
 * FLoadingFileAttrList keeps the dialog from turning dirty while this code changes rows, since
 * every check-state change reaches OnDirItemChecked through the list's notification.
 */
#include "quillo/settings/setting_file_attr_tab.h"

#include <QTreeWidget>

#include "localisation/string_table.h"
#include "options/app_options.h"
#include "quillo/globals/global_objects.h"
#include "quillo/settings/ext_rules.h"
#include "quillo/settings/settings_dialog.h"
#include "quillo/settings/settings_list.h"

namespace {

// Every handler needs both the dialog, to reach its list, and the options object.
bool Usable() { return SettingsWindow && AppOptions; }

}  // namespace

void TZKRSettingForm_FileAttrTab::Load() {
  if (!Usable()) return;
  QTreeWidget* list = SettingsWindow->lstFileAttr;
  // Set before clear, because clearing and appending checked rows raise item changes that would
  // otherwise mark the dialog dirty.
  FLoadingFileAttrList = true;
  list->clear();
  for (const TFileAttrRule& row : FileAttrRules())
    AppendCheckRow(list, *row.Label, (AppOptions->FileAttribute() & row.Bit) != 0)->setData(0, Qt::UserRole, row.Bit);
  FLoadingFileAttrList = false;
  // A freshly loaded list equals the options, so Apply is disabled.
  SettingsWindow->SetDirty(false);
}

void TZKRSettingForm_FileAttrTab::RefreshRowTexts() {
  if (!SettingsWindow) return;
  QTreeWidget* list = SettingsWindow->lstFileAttr;
  // Saved and restored rather than cleared, so a call made while Load runs leaves the flag set.
  const bool loading = FLoadingFileAttrList;
  FLoadingFileAttrList = true;
  // The rows are the rules in their order.
  const auto& rules = FileAttrRules();
  // Bounded by both counts: on a list not loaded yet (0 rows) nothing is renamed.
  for (int i = 0; i < list->topLevelItemCount() && i < int(rules.size()); ++i)
    list->topLevelItem(i)->setText(0, *rules[size_t(i)].Label);
  FLoadingFileAttrList = loading;
}

void TZKRSettingForm_FileAttrTab::OnDirItemChecked() {
  if (Usable() && !FLoadingFileAttrList) SettingsWindow->SetDirty(true);
}

// Bits without a row (the directory bit among them) stay as they were.
void TZKRSettingForm_FileAttrTab::Apply() {
  if (!Usable()) return;
  quint32 mask = AppOptions->FileAttribute();
  const QTreeWidget* list = SettingsWindow->lstFileAttr;
  for (int i = 0; i < list->topLevelItemCount(); ++i) {
    // The bit comes from the row's user data set by Load, not from the row's position.
    const quint32 bit = list->topLevelItem(i)->data(0, Qt::UserRole).toUInt();
    // Example: mask 0x21, a row for 0x01 unchecked and a row for 0x02 checked give 0x22.
    mask = RowChecked(list->topLevelItem(i)) ? mask | bit : mask & ~bit;
  }
  AppOptions->SetFileAttribute(mask);
  SettingsWindow->SetOK(true);
  SettingsWindow->SetDirty(false);
}
