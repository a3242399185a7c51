#include "widgets/access/access_roles.h"

#include <QEvent>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include "widgets/access/access_text.h"
#include "widgets/controls/custom_label.h"

namespace {

constexpr const char* kRoleProperty = "zunAccessRole";

// Copies a label's caption into a control's accessible name whenever the
// label shows (a new caption repaints it). Owned by the control.
class TLabelName : public QObject {
 public:
  TLabelName(QWidget* AControl, TZunCustomLabel* ALabel)
      : QObject(AControl), FControl(AControl), FWatched(ALabel), FLabel(ALabel) {
    ALabel->installEventFilter(this);
    Copy();
  }

 protected:
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override {
    if (AWatched == FWatched && (AEvent->type() == QEvent::Paint || AEvent->type() == QEvent::Show)) Copy();
    return false;
  }

 private:
  void Copy() {
    if (!FLabel) return;
    const QString name = SpokenCaption(FLabel->Caption());
    if (FControl->accessibleName() != name) FControl->setAccessibleName(name);
  }

  QWidget* FControl;
  const QObject* FWatched;  // compared only: it may be going away
  QPointer<TZunCustomLabel> FLabel;
};

// Copies a window's title into a control's accessible name whenever the
// title changes. Owned by the control.
class TWindowName : public QObject {
 public:
  explicit TWindowName(QWidget* AControl) : QObject(AControl), FControl(AControl) {
    AControl->window()->installEventFilter(this);
    Copy();
  }

 protected:
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override {
    if (AWatched == FControl->window() && AEvent->type() == QEvent::WindowTitleChange) Copy();
    return false;
  }

 private:
  void Copy() { FControl->setAccessibleName(FControl->window()->windowTitle()); }

  QWidget* FControl;
};

}  // namespace

void SetAccessRole(QWidget* AControl, QAccessible::Role ARole) {
  AControl->setProperty(kRoleProperty, int(ARole));
}

QAccessible::Role AccessRoleOf(const QWidget* AControl, QAccessible::Role ADefault) {
  const QVariant role = AControl->property(kRoleProperty);
  return role.isValid() ? QAccessible::Role(role.toInt()) : ADefault;
}

void NameAfterLabel(QWidget* AControl, TZunCustomLabel* ALabel) { new TLabelName(AControl, ALabel); }

void NameAfterWindow(QWidget* AControl) { new TWindowName(AControl); }
