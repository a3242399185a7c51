#pragma once

#include <QAccessible>
#include <QString>
#include <QStringList>

#include <map>
#include <vector>

class QWidget;

// One shown node of a window's accessibility tree, as a screen reader
// meets it: the widget behind it (null for an item of a list), its name,
// role and state.
struct TAccessNode {
  QString Path;  // object names from the window down, or the item's text
  QWidget* Widget = nullptr;
  QString Name;
  QAccessible::Role Role = QAccessible::NoRole;
  QAccessible::State State;
};

// Every node of AWindow's tree that assistive technology is shown (nodes
// marked invisible are left out with everything below them), depth first;
// the items of lists and tables are included.
std::vector<TAccessNode> WalkAccessTree(QWidget* AWindow);

// The roles a control's class plays; a window gives some of its controls
// another (a page tab, a status bar), by object name in ARoles.
using TRoleByName = std::map<QString, QAccessible::Role>;

// What a screen reader would get wrong in AWindow: every shown control (not
// a mere container) needs a non-empty name, the role its class plays, and
// the disabled and checked state the widget shows; every checkable list
// item needs its text and its model's check state. Empty when all is right.
QStringList AccessFaults(QWidget* AWindow, const TRoleByName& ARoles = {});

// The node of AWindow's tree behind the control named AObjectName.
TAccessNode AccessNodeOf(QWidget* AWindow, const QString& AObjectName);
