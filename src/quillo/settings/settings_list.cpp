/*
 * Row helpers shared by the list pages of the settings dialog: finding and selecting a row,
 * appending a check row, deleting with reselection, warning and trimming edit text. They assume
 * single-selection lists, so the first selected item is the page's selected row.
 */
#include "quillo/settings/settings_list.h"

#include <QLineEdit>
#include <QTreeWidget>

#include "localisation/string_table.h"
#include "quillo/settings/settings_dialog.h"
#include "util/text_utils.h"
#include "widgets/windows/message_box.h"

int SelectedRow(const QTreeWidget* AList) {
  const QList<QTreeWidgetItem*> selected = AList->selectedItems();
  // -1 when nothing is selected.
  return selected.isEmpty() ? -1 : AList->indexOfTopLevelItem(selected.first());
}

void SelectRow(QTreeWidget* AList, int ARow) {
  QTreeWidgetItem* item = AList->topLevelItem(ARow);
  if (!item) return;
  AList->setCurrentItem(item);
  item->setSelected(true);
  AList->scrollToItem(item);
}

QTreeWidgetItem* AppendCheckRow(QTreeWidget* AList, const QString& AText, bool AChecked) {
  auto* item = new QTreeWidgetItem(QStringList{AText});
  // Without ItemIsEditable, a row's text changes only through code.
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
  item->setCheckState(0, AChecked ? Qt::Checked : Qt::Unchecked);
  AList->addTopLevelItem(item);
  return item;
}

bool RowChecked(const QTreeWidgetItem* AItem) { return AItem->checkState(0) == Qt::Checked; }

bool DeleteSelectedRow(QTreeWidget* AList) {
  const int row = SelectedRow(AList);
  if (row < 0) return false;
  // takeTopLevelItem hands the item back to the caller, so it is deleted here.
  delete AList->takeTopLevelItem(row);
  AList->clearSelection();
  // Deleting row 2 of 3 selects the new last row 1; deleting the only row gives -1, and SelectRow
  // returns on the null item.
  SelectRow(AList, qMin(row, AList->topLevelItemCount() - 1));
  return true;
}

void WarnSettings(const QString& AText, QLineEdit* AEdit) {
  ShowMessageBox(SettingsWindow, AText, STR_Warning, 0, MB_OK | MB_ICONWARNING);
  AEdit->setFocus();
}

// Only the space character is passed to TrimChars as the set to strip.
QString TrimmedEditText(const QLineEdit* AEdit) { return TrimChars(AEdit->text(), u" "); }
