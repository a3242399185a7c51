#include "widgets/access/access_factory.h"

#include <QAccessible>

#include "widgets/access/access_label.h"
#include "widgets/access/access_picture.h"
#include "widgets/access/access_push_control.h"
#include "widgets/controls/custom_label.h"
#include "widgets/controls/push_control.h"
#include "widgets/controls/title_bar.h"
#include "widgets/controls/zun_image.h"

namespace {

TAccessControl* NewInterface(QObject* AObject) {
  if (auto* button = qobject_cast<TZunPushControl*>(AObject)) return new TAccessPushControl(button);
  if (auto* label = qobject_cast<TZunCustomLabel*>(AObject)) return new TAccessLabel(label);
  if (auto* bar = qobject_cast<TZunTitleBar*>(AObject)) return new TAccessTitleBar(bar);
  if (auto* image = qobject_cast<TZunImage*>(AObject)) return new TAccessImage(image);
  return nullptr;
}

// Asked for every class of an object's ancestry, most derived first: the
// kit's controls are answered at their own class so that a base class's
// interface from the toolkit never stands in for them.
QAccessibleInterface* Factory(const QString& AClassName, QObject* AObject) {
  if (!AObject || AClassName != QLatin1String(AObject->metaObject()->className())) return nullptr;
  TAccessControl* control = NewInterface(AObject);
  if (control) control->WatchName();
  return control;
}

}  // namespace

void InstallAccessFactory() {
  static const bool installed = [] {
    QAccessible::installFactory(&Factory);
    return true;
  }();
  (void)installed;
}
