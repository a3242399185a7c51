#pragma once

#include <QString>

class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

// What the list pages of the settings dialog share.

// The selected row's position, or -1.
int SelectedRow(const QTreeWidget* AList);
// Selects the row and makes it current (and visible).
void SelectRow(QTreeWidget* AList, int ARow);
// A new row with a check box at the end of the list.
QTreeWidgetItem* AppendCheckRow(QTreeWidget* AList, const QString& AText, bool AChecked);
bool RowChecked(const QTreeWidgetItem* AItem);
// Deletes the selected row and selects the row now at its place, if any.
// False without a selection.
bool DeleteSelectedRow(QTreeWidget* AList);
// The warning of the dialog (OK, exclamation), then the focus to the edit box.
void WarnSettings(const QString& AText, QLineEdit* AEdit);
// The edit box's text without blanks at both ends.
QString TrimmedEditText(const QLineEdit* AEdit);
