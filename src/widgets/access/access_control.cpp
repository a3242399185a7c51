#include "widgets/access/access_control.h"

#include <QEvent>
#include <QWidget>

#include "widgets/access/access_roles.h"

namespace {

// Watches one control's repaints and tooltip changes: when the name it
// shows differs from the last one told, assistive technology hears of it.
class TNameWatch : public QObject {
 public:
  TNameWatch(QWidget* AControl, const QString& AName) : QObject(AControl), FControl(AControl), FLastName(AName) {
    AControl->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override {
    if (AWatched == FControl && Concerns(AEvent->type())) Compare();
    return false;
  }

 private:
  static bool Concerns(QEvent::Type AType) {
    return AType == QEvent::Paint || AType == QEvent::ToolTipChange || AType == QEvent::Show;
  }
  void Compare() {
    const QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(FControl);
    if (!iface) return;
    const QString name = iface->text(QAccessible::Name);
    if (name == FLastName) return;
    FLastName = name;
    QAccessibleEvent event(FControl, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
  }

  QWidget* FControl;
  QString FLastName;
};

}  // namespace

TAccessControl::TAccessControl(QWidget* AWidget, QAccessible::Role ARole)
    : QAccessibleWidget(AWidget, ARole), FRole(ARole) {}

void TAccessControl::WatchName() { new TNameWatch(widget(), text(QAccessible::Name)); }

QString TAccessControl::text(QAccessible::Text AText) const {
  if (AText == QAccessible::Name) {
    const QString given = widget()->accessibleName();
    return given.isEmpty() ? Name() : given;
  }
  if (AText == QAccessible::Accelerator) return Shortcut();
  return QAccessibleWidget::text(AText);
}

QAccessible::Role TAccessControl::role() const { return AccessRoleOf(widget(), FRole); }

QStringList TAccessControl::actionNames() const {
  QStringList names = QAccessibleWidget::actionNames();
  if (HasPress() && widget()->isEnabled()) names.prepend(pressAction());
  return names;
}

void TAccessControl::doAction(const QString& AActionName) {
  if (AActionName == pressAction() && HasPress()) {
    if (widget()->isEnabled()) Press();
    return;
  }
  QAccessibleWidget::doAction(AActionName);
}

QStringList TAccessControl::keyBindingsForAction(const QString& AActionName) const {
  if (AActionName == pressAction() && !Shortcut().isEmpty()) return {Shortcut()};
  return QAccessibleWidget::keyBindingsForAction(AActionName);
}
