#pragma once

class QMenu;
class QWidget;

// Two things every control of the kit's windows can have that a plain
// widget lacks: a menu on a right click (or the menu key), and a switch for
// its tool tip (the hint). They work on any widget, ours or the toolkit's.

// Shows AMenu (not owned; nullptr removes it) where the context menu is
// asked for on AControl.
void SetPopupMenu(QWidget* AControl, QMenu* AMenu);
QMenu* PopupMenu(const QWidget* AControl);

// With false the control's tool tip stays hidden; with true (and for a
// control never switched) it shows as usual when one is set.
void SetShowHint(QWidget* AControl, bool AShowHint);
bool ShowHint(const QWidget* AControl);
