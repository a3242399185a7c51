#include "ui/setting_file_attr_tab.h"

#include <QTreeWidget>
#include <array>

#include "localisation/string_table.h"
#include "options/app_options.h"
#include "startup/global_objects.h"
#include "ui/settings_dialog.h"
#include "ui/settings_list.h"

namespace {

struct TAttrRow {
  quint32 Bit;
  const QString* Text;
};

// The six rows, in their order; other bits of the mask have no row.
const std::array<TAttrRow, 6>& AttrRows() {
  static const std::array<TAttrRow, 6> rows{{{0x80, &STR_ZKRExtSettingForm_FileAttributeNormal},
                                            {0x02, &STR_ZKRExtSettingForm_FileAttributeHidden},
                                            {0x01, &STR_ZKRExtSettingForm_FileAttributeReadOnly},
                                            {0x04, &STR_ZKRExtSettingForm_FileAttributeSystem},
                                            {0x20, &STR_ZKRExtSettingForm_FileAttributeArchive},
                                            {0x4000, &STR_ZKRExtSettingForm_FileAttributeEncrypted}}};
  return rows;
}

bool Usable() { return SettingsWindow && AppOptions; }

}  // namespace

void TZKRSettingForm_FileAttrTab::Load() {
  if (!Usable()) return;
  QTreeWidget* list = SettingsWindow->lstFileAttr;
  FLoadingFileAttrList = true;
  list->clear();
  for (const TAttrRow& row : AttrRows())
    AppendCheckRow(list, *row.Text, (AppOptions->FileAttribute() & row.Bit) != 0)->setData(0, Qt::UserRole, row.Bit);
  FLoadingFileAttrList = false;
  SettingsWindow->SetDirty(false);
}

void TZKRSettingForm_FileAttrTab::RefreshRowTexts() {
  if (!SettingsWindow) return;
  QTreeWidget* list = SettingsWindow->lstFileAttr;
  const bool loading = FLoadingFileAttrList;
  FLoadingFileAttrList = true;
  for (int i = 0; i < list->topLevelItemCount(); ++i) {
    const quint32 bit = list->topLevelItem(i)->data(0, Qt::UserRole).toUInt();
    for (const TAttrRow& row : AttrRows())
      if (row.Bit == bit) list->topLevelItem(i)->setText(0, *row.Text);
  }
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
    const quint32 bit = list->topLevelItem(i)->data(0, Qt::UserRole).toUInt();
    mask = RowChecked(list->topLevelItem(i)) ? mask | bit : mask & ~bit;
  }
  AppOptions->SetFileAttribute(mask);
  SettingsWindow->SetOK(true);
  SettingsWindow->SetDirty(false);
}
