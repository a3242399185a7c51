#include "support/gui/access_walk.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTableView>
#include <QTextBrowser>
#include <QTreeView>

#include <optional>

#include "widgets/controls/label.h"
#include "widgets/controls/push_control.h"
#include "widgets/controls/title_bar.h"
#include "widgets/controls/url_label.h"
#include "widgets/controls/zun_image.h"

namespace {

// The role each kind of control plays; std::nullopt for a mere container
// (a page, a stack of pages, a scroll box), which needs no name. The first
// class the widget inherits decides.
std::optional<QAccessible::Role> ClassRole(const QWidget* AWidget) {
  static const struct {
    const char* ClassName;
    std::optional<QAccessible::Role> Role;
  } table[] = {
      {"TZunPushControl", QAccessible::PushButton}, {"QPushButton", QAccessible::PushButton},
      {"QCheckBox", QAccessible::CheckBox},         {"TZunURLLabel", QAccessible::Link},
      {"TZunLabel", QAccessible::StaticText},       {"QLabel", QAccessible::StaticText},
      {"TZunTitleBar", QAccessible::TitleBar},      {"QProgressBar", QAccessible::ProgressBar},
      {"QTreeView", QAccessible::Tree},             {"QTableView", QAccessible::Table},
      {"QListView", QAccessible::List},
      {"QLineEdit", QAccessible::EditableText},     {"QTextBrowser", QAccessible::StaticText},
      {"QStackedWidget", std::nullopt},             {"QScrollArea", std::nullopt},
  };
  for (const auto& row : table)
    if (AWidget->inherits(row.ClassName)) return row.Role;
  if (qobject_cast<const TZunImage*>(AWidget))
    return static_cast<const TZunImage*>(AWidget)->OnClick ? QAccessible::Link : QAccessible::Graphic;
  if (QLatin1String(AWidget->metaObject()->className()) == QLatin1String("QWidget")) return std::nullopt;
  return QAccessible::NoRole;  // a class nobody has named a role for: a fault
}

bool IsItemView(QAccessible::Role ARole) {
  return ARole == QAccessible::Tree || ARole == QAccessible::Table || ARole == QAccessible::List;
}

QString PathOf(const QString& AParent, const QString& AName) {
  return AParent.isEmpty() ? AName : AParent + u'/' + AName;
}

void Walk(QAccessibleInterface* AIface, const QString& APath, std::vector<TAccessNode>& ANodes) {
  for (int i = 0; i < AIface->childCount(); ++i) {
    QAccessibleInterface* child = AIface->child(i);
    if (!child || child->state().invisible) continue;
    auto* widget = qobject_cast<QWidget*>(child->object());
    if (widget && !widget->isVisible()) continue;
    const QString name = child->text(QAccessible::Name);
    const QString path = PathOf(APath, widget ? widget->objectName() : QStringLiteral("[%1]").arg(name));
    ANodes.push_back({path, widget, name, child->role(), child->state()});
    if (!IsItemView(AIface->role()) || widget) Walk(child, path, ANodes);
  }
}

// The model index of an item view's shown row ARow: the rows in the order
// the view shows them (a tree's expanded items flattened).
QModelIndex ShownRow(QAbstractItemView* AView, int ARow, int AColumn) {
  auto* tree = qobject_cast<QTreeView*>(AView);
  if (!tree) return AView->model()->index(ARow, AColumn, AView->rootIndex());
  QModelIndex index = AView->model()->index(0, 0, AView->rootIndex());
  for (int row = 0; row < ARow && index.isValid(); ++row) index = tree->indexBelow(index);
  return index.sibling(index.row(), AColumn);
}

void ItemFaults(QAccessibleInterface* AView, const QString& APath, QStringList& AFaults) {
  auto* view = qobject_cast<QAbstractItemView*>(AView->object());
  QAccessibleTableInterface* table = AView->tableInterface();
  if (!view || !table || !view->model()) return;
  for (int i = 0; i < AView->childCount(); ++i) {
    QAccessibleInterface* item = AView->child(i);
    QAccessibleTableCellInterface* cell = item ? item->tableCellInterface() : nullptr;
    if (!cell) continue;  // a header
    const QModelIndex index = ShownRow(view, cell->rowIndex(), cell->columnIndex());
    const QString where = QStringLiteral("%1[%2,%3]").arg(APath).arg(cell->rowIndex()).arg(cell->columnIndex());
    if (!index.isValid()) {
      AFaults << where + QStringLiteral(": no model item behind the shown item");
      continue;
    }
    const bool checkable = index.flags() & Qt::ItemIsUserCheckable;
    if (checkable && item->text(QAccessible::Name).trimmed().isEmpty())
      AFaults << where + QStringLiteral(": checkable item without text");
    const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    if (checkable && (!item->state().checkable || bool(item->state().checked) != checked))
      AFaults << where + QStringLiteral(": checked state %1, shown %2").arg(bool(item->state().checked)).arg(checked);
  }
}

void ControlFaults(const TAccessNode& ANode, const TRoleByName& ARoles, QStringList& AFaults) {
  const std::optional<QAccessible::Role> classRole = ClassRole(ANode.Widget);
  if (!classRole) return;
  const auto named = ARoles.find(ANode.Widget->objectName());
  const QAccessible::Role expected = named != ARoles.end() ? named->second : *classRole;
  const QString& where = ANode.Path;
  if (ANode.Name.trimmed().isEmpty()) AFaults << where + QStringLiteral(": no name");
  if (ANode.Role != expected) AFaults << where + QStringLiteral(": role %1, expected %2").arg(ANode.Role).arg(expected);
  if (bool(ANode.State.disabled) == ANode.Widget->isEnabled())
    AFaults << where + QStringLiteral(": disabled state %1").arg(bool(ANode.State.disabled));
  if (auto* button = qobject_cast<QAbstractButton*>(ANode.Widget); button && button->isCheckable())
    if (bool(ANode.State.checked) != button->isChecked())
      AFaults << where + QStringLiteral(": checked state %1").arg(bool(ANode.State.checked));
}

}  // namespace

std::vector<TAccessNode> WalkAccessTree(QWidget* AWindow) {
  std::vector<TAccessNode> nodes;
  if (QAccessibleInterface* root = QAccessible::queryAccessibleInterface(AWindow)) Walk(root, QString(), nodes);
  return nodes;
}

QStringList AccessFaults(QWidget* AWindow, const TRoleByName& ARoles) {
  QStringList faults;
  QAccessibleInterface* root = QAccessible::queryAccessibleInterface(AWindow);
  if (!root) return {QStringLiteral("the window has no accessible interface")};
  if (root->text(QAccessible::Name).trimmed().isEmpty()) faults << QStringLiteral("the window has no name");
  for (const TAccessNode& node : WalkAccessTree(AWindow)) {
    if (!node.Widget) continue;
    ControlFaults(node, ARoles, faults);
    if (IsItemView(node.Role)) ItemFaults(QAccessible::queryAccessibleInterface(node.Widget), node.Path, faults);
  }
  return faults;
}

TAccessNode AccessNodeOf(QWidget* AWindow, const QString& AObjectName) {
  for (const TAccessNode& node : WalkAccessTree(AWindow))
    if (node.Widget && node.Widget->objectName() == AObjectName) return node;
  return {};
}
