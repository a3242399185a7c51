#pragma once

#include <QAccessible>

class QWidget;
class TZunCustomLabel;

// What a window tells assistive technology about its controls where their
// class alone does not tell.

// The role a control plays: a picture button that switches pages is a page
// tab, the label that reports what the window is doing is its status bar.
void SetAccessRole(QWidget* AControl, QAccessible::Role ARole);
// The role set for AControl, or ADefault.
QAccessible::Role AccessRoleOf(const QWidget* AControl, QAccessible::Role ADefault);

// AControl (a list, a progress bar) is named by the label that introduces
// it, and keeps that label's words as they change with the language.
void NameAfterLabel(QWidget* AControl, TZunCustomLabel* ALabel);
// AControl (the one view that fills its window) is named by its window's
// title, and keeps it as the title changes.
void NameAfterWindow(QWidget* AControl);
