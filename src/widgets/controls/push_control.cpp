#include "widgets/controls/push_control.h"

#include <QAction>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "widgets/controls/inside_edges.h"
#include "widgets/windows/modal_result.h"
#include "widgets/text/widget_font.h"

namespace {

bool IsPushKey(int AKey) {
  return AKey == Qt::Key_Space || AKey == Qt::Key_Return || AKey == Qt::Key_Enter;
}

}  // namespace

TZunPushControl::TZunPushControl(QWidget* AParent)
    : QWidget(AParent), FColor(palette().color(QPalette::Button)) {
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
  WatchWindow();
}

void TZunPushControl::SetCaption(const QString& ACaption) {
  if (ACaption == FCaption) return;
  FCaption = ACaption;
  FAccelerator.Grab(this, FCaption);
  update();
  TextChanged();
}

TZunFont TZunPushControl::Font() const {
  return WidgetFont(*this);
}

// The font and palette changes repaint and re-size (changeEvent).
void TZunPushControl::SetFont(const TZunFont& AFont) {
  SetWidgetFont(*this, AFont);
}

void TZunPushControl::SetColor(const QColor& AColor) {
  if (AColor == FColor) return;
  FColor = AColor;
  update();
}

void TZunPushControl::SetTabStop(bool ATabStop) {
  FTabStop = ATabStop;
  setFocusPolicy(ATabStop ? Qt::TabFocus : Qt::NoFocus);
}

bool TZunPushControl::IsActive() const {
  const QWidget* focused = window()->focusWidget();
  if (qobject_cast<const TZunPushControl*>(focused)) return focused == this;
  return FDefault;
}

void TZunPushControl::Click() {
  // The look follows the pointer: a click by key leaves a button the pointer
  // is not over in its normal look.
  FIsMouseHover = FPointerInside;
  FIsMouseDown = false;
  StateChanged();
  const QPointer<TZunPushControl> alive(this);
  if (parentWidget()) SetWindowModalResult(window(), FModalResult);
  if (!alive) return;
  ClickAction();
  if (!alive) return;
  if (OnClick)
    OnClick(this);
  else if (FAction)
    FAction->trigger();
}

const QImage& TZunPushControl::CurrentStatePicture() const {
  TLook look = TLook::Normal;
  if (!isEnabled())
    look = TLook::Disabled;
  else if (FIsMouseDown)
    look = TLook::MouseDown;
  else if (FIsMouseHover)
    look = TLook::MouseHover;
  const QImage& picture = StatePicture(look);
  return picture.width() < 1 ? StatePicture(TLook::Normal) : picture;
}

TZunFont TZunPushControl::CurrentFont() const {
  if (!FUseStateFonts) return Font();
  if (!isEnabled()) return FFontDisabled;
  if (FIsMouseDown) return FFontMouseDown;
  if (FIsMouseHover) return FFontMouseHover;
  return Font();
}

void TZunPushControl::SetAction(QAction* AAction) {
  if (FAction == AAction) return;
  if (FAction) disconnect(FAction, nullptr, this, nullptr);
  FAction = AAction;
  if (!AAction) return;
  connect(AAction, &QAction::changed, this, &TZunPushControl::FollowAction);
  FollowAction();
}

void TZunPushControl::FollowAction() {
  SetCaption(FAction->text());
  setEnabled(FAction->isEnabled());
  setVisible(FAction->isVisible());
  setToolTip(FAction->toolTip());
}

bool TZunPushControl::CanTakeFocus() const {
  return isVisible() && isEnabled();
}

bool TZunPushControl::HandleDialogKey(QKeyEvent* AEvent) {
  // A held key repeats: the repeats must not press the button of a window
  // that the first press opened.
  if (AEvent->isAutoRepeat() ||
      AEvent->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
    return false;
  const int key = AEvent->key();
  const bool enter = (key == Qt::Key_Return || key == Qt::Key_Enter) && IsActive();
  const bool escape = key == Qt::Key_Escape && FCancel;
  if (!(enter || escape) || !CanTakeFocus()) return false;
  AEvent->accept();
  Click();
  return true;
}

void TZunPushControl::PointerEntered() {
  FPointerInside = true;
  FIsMouseHover = true;
  FIsMouseDown = false;
  StateChanged();
  if (FReportedInside) return;
  FReportedInside = true;
  if (OnMouseEnter) OnMouseEnter(this);
}

void TZunPushControl::PointerLeft() {
  FPointerInside = false;
  if (FIsMouseDown) return;  // a held button keeps its look; the exit is reported on release
  if (FIsMouseHover) {
    FIsMouseHover = false;
    StateChanged();
  }
  ReportExit();
}

void TZunPushControl::ReportExit() {
  if (!FReportedInside) return;
  FReportedInside = false;
  if (OnMouseExit) OnMouseExit(this);
}

void TZunPushControl::WatchWindow() {
  QWidget* target = window();
  if (target == this) target = nullptr;
  if (target == FWatchedWindow) return;
  if (FWatchedWindow) FWatchedWindow->removeEventFilter(this);
  FWatchedWindow = target;
  if (target) target->installEventFilter(this);
}

bool TZunPushControl::event(QEvent* AEvent) {
  switch (AEvent->type()) {
    case QEvent::Shortcut:
      if (FAccelerator.Matches(AEvent)) {
        if (CanTakeFocus()) Click();
        return true;
      }
      break;
    case QEvent::ParentChange:
    case QEvent::Show:
      WatchWindow();
      break;
    case QEvent::Hide:
      // A hidden control is under no pointer, and not every window system
      // says so: shown again, it must not keep the look it went with.
      FIsMouseDown = false;
      FClickArmed = false;
      if (FPointerInside || FIsMouseHover) PointerLeft();
      break;

    default:
      break;
  }
  return QWidget::event(AEvent);
}

bool TZunPushControl::eventFilter(QObject* AWatched, QEvent* AEvent) {
  // Keys that no control of the window took reach the window: Enter and
  // Escape are the dialog keys.
  if (AWatched == FWatchedWindow && AEvent->type() == QEvent::KeyPress &&
      HandleDialogKey(static_cast<QKeyEvent*>(AEvent)))
    return true;
  return QWidget::eventFilter(AWatched, AEvent);
}

void TZunPushControl::changeEvent(QEvent* AEvent) {
  switch (AEvent->type()) {
    case QEvent::EnabledChange:
    case QEvent::PaletteChange:
      StateChanged();
      break;
    case QEvent::FontChange:
      StateChanged();
      TextChanged();
      break;
    default:
      break;
  }
  QWidget::changeEvent(AEvent);
}

void TZunPushControl::enterEvent(QEnterEvent* AEvent) {
  if (!FPointerInside) PointerEntered();
  QWidget::enterEvent(AEvent);
}

void TZunPushControl::leaveEvent(QEvent* AEvent) {
  PointerLeft();
  QWidget::leaveEvent(AEvent);
}

void TZunPushControl::mouseMoveEvent(QMouseEvent* AEvent) {
  // While the button is held the pointer belongs to it and no enter or leave
  // arrives, so crossing the edge is seen here.
  const QPoint pos = AEvent->position().toPoint();
  const bool inside = InsideEdgesIncluded(*this, pos);
  if (inside && !FPointerInside)
    PointerEntered();
  else if (!inside && FPointerInside)
    PointerLeft();
  if (OnMouseMove) OnMouseMove(this, AEvent->modifiers(), pos.x(), pos.y());
}

void TZunPushControl::mousePressEvent(QMouseEvent* AEvent) {
  const QPoint pos = AEvent->position().toPoint();
  if (AEvent->button() == Qt::LeftButton) {
    FClickArmed = true;
    FIsMouseDown = true;
    FIsMouseHover = false;
    if (FTabStop && FFocusOnClick && CanTakeFocus()) setFocus(Qt::MouseFocusReason);
    StateChanged();
  }
  if (OnMouseDown) OnMouseDown(this, AEvent->button(), AEvent->modifiers(), pos.x(), pos.y());
}

void TZunPushControl::mouseReleaseEvent(QMouseEvent* AEvent) {
  const QPoint pos = AEvent->position().toPoint();
  const QPointer<TZunPushControl> alive(this);
  if (AEvent->button() == Qt::LeftButton) {
    const bool inside = InsideEdgesIncluded(*this, pos);
    FPointerInside = inside;
    FIsMouseHover = inside;
    FIsMouseDown = false;
    const bool click = FClickArmed && rect().contains(pos);
    FClickArmed = false;
    // Click shows the new look itself (a click is always inside, so there
    // is no exit to report then).
    if (click) {
      Click();
    } else {
      StateChanged();
      if (!inside) ReportExit();
    }
  }
  if (alive && OnMouseUp) OnMouseUp(this, AEvent->button(), AEvent->modifiers(), pos.x(), pos.y());
}

void TZunPushControl::keyPressEvent(QKeyEvent* AEvent) {
  // A hidden control may keep the focus when nothing else takes it; it still
  // takes no input.
  if (!CanTakeFocus()) {
    AEvent->ignore();
    return;
  }
  if (HandleDialogKey(AEvent)) return;
  int key = AEvent->key();
  if (OnKeyDown) {
    OnKeyDown(this, key, AEvent->modifiers());
    if (key == 0) return;
  }
  if (IsPushKey(key) && !AEvent->isAutoRepeat() && isEnabled()) {
    FIsMouseDown = true;
    FIsMouseHover = false;
    StateChanged();
    return;
  }
  if (OnKeyPress && !AEvent->text().isEmpty()) {
    QChar character = AEvent->text().front();
    OnKeyPress(this, character);
  }
  AEvent->ignore();  // Escape and the rest go on to the window
}

void TZunPushControl::keyReleaseEvent(QKeyEvent* AEvent) {
  if (!CanTakeFocus()) {
    FIsMouseDown = false;
    AEvent->ignore();
    return;
  }
  int key = AEvent->key();
  if (OnKeyUp) {
    OnKeyUp(this, key, AEvent->modifiers());
    if (key == 0) return;
  }
  if (IsPushKey(key) && !AEvent->isAutoRepeat() && FIsMouseDown && isEnabled() && hasFocus()) {
    Click();  // which leaves the pressed look
    return;
  }
  AEvent->ignore();
}

void TZunPushControl::focusInEvent(QFocusEvent* AEvent) {
  StateChanged();
  QWidget::focusInEvent(AEvent);
}

void TZunPushControl::focusOutEvent(QFocusEvent* AEvent) {
  StateChanged();
  QWidget::focusOutEvent(AEvent);
}
