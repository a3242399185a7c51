#pragma once

#include <QAccessibleWidget>

// What the kit's drawn controls share before assistive technology: a name
// taken from what the control shows now (so it follows a language change),
// the role the control plays (its class's, unless its window set another),
// and a name-change notice whenever a repaint shows a new name.
class TAccessControl : public QAccessibleWidget {
 public:
  TAccessControl(QWidget* AWidget, QAccessible::Role ARole);

  QString text(QAccessible::Text AText) const override;
  QAccessible::Role role() const override;

  // The name as the control shows it now; empty when it shows none.
  virtual QString Name() const = 0;
  // From now on a repaint that shows a new name tells assistive technology
  // (called once, by the factory, on the complete interface).
  void WatchName();

 protected:
  // The key that reaches the control, if any.
  virtual QString Shortcut() const { return {}; }
  // The press action's effect; nothing unless a subclass offers one.
  virtual bool HasPress() const { return false; }
  virtual void Press() {}

  QStringList actionNames() const override;
  void doAction(const QString& AActionName) override;
  QStringList keyBindingsForAction(const QString& AActionName) const override;

 private:
  QAccessible::Role FRole;
};
