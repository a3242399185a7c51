#include "widgets/access/access_push_control.h"

#include "widgets/access/access_text.h"
#include "widgets/controls/push_control.h"

TAccessPushControl::TAccessPushControl(TZunPushControl* AControl)
    : TAccessControl(AControl, QAccessible::PushButton) {}

TZunPushControl* TAccessPushControl::Control() const { return static_cast<TZunPushControl*>(widget()); }

QString TAccessPushControl::Name() const {
  const QString caption = SpokenCaption(Control()->Caption());
  if (!caption.isEmpty()) return caption;
  return Control()->toolTip().simplified();
}

QAccessible::State TAccessPushControl::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.pressed = Control()->IsMouseDown();
  state.defaultButton = Control()->Default();
  if (role() == QAccessible::PageTab) {
    state.selectable = true;
    state.selected = !Control()->isEnabled();
  }
  return state;
}

QString TAccessPushControl::Shortcut() const { return CaptionShortcut(Control()->Caption()); }

void TAccessPushControl::Press() { Control()->Click(); }
