#include "widgets/access/access_label.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include "widgets/access/access_text.h"
#include "widgets/controls/url_label.h"

namespace {

QAccessible::Role RoleOf(const TZunCustomLabel* ALabel) {
  return qobject_cast<const TZunURLLabel*>(ALabel) ? QAccessible::Link : QAccessible::StaticText;
}

void SendButton(QWidget* AWidget, QEvent::Type AType) {
  const QPointF local = QRectF(AWidget->rect()).center();
  const Qt::MouseButtons held = AType == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
  QMouseEvent event(AType, local, AWidget->mapToGlobal(local), Qt::LeftButton, held, Qt::NoModifier);
  QCoreApplication::sendEvent(AWidget, &event);
}

}  // namespace

TAccessLabel::TAccessLabel(TZunCustomLabel* ALabel) : TAccessControl(ALabel, RoleOf(ALabel)) {}

TZunCustomLabel* TAccessLabel::Label() const { return static_cast<TZunCustomLabel*>(widget()); }

QString TAccessLabel::Name() const { return SpokenCaption(Label()->Caption()); }

QAccessible::State TAccessLabel::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  // Static text that says nothing (a notice without words) is not shown to
  // the reader; an empty link stays, to be found as a fault.
  if (Name().isEmpty() && !HasPress()) state.invisible = true;
  if (const auto* link = qobject_cast<const TZunURLLabel*>(Label())) {
    state.linked = true;
    state.traversed = link->Visited();
  }
  return state;
}

QString TAccessLabel::Shortcut() const { return HasPress() ? CaptionShortcut(Label()->Caption()) : QString(); }

bool TAccessLabel::HasPress() const { return qobject_cast<const TZunURLLabel*>(Label()) != nullptr; }

void TAccessLabel::Press() {
  SendButton(Label(), QEvent::MouseButtonPress);
  SendButton(Label(), QEvent::MouseButtonRelease);
}
