/*
 * A picture button that derives its state from two flags kept by the mouse handlers: whether the
 * pointer is over it and whether the left button is held on it. State() turns those flags and the
 * enabled state into one of four pictures. paintEvent draws that picture and a centred caption. A
 * click fires OnClick only when the left button is pressed on the button and released inside it.
 */
#include "widgets/skin_button.h"

#include <QMouseEvent>
#include <QPainter>

TZunSkinButton::TZunSkinButton(QWidget* AParent) : QWidget(AParent) {
  setAttribute(Qt::WA_Hover);
  // The button never takes keyboard focus, so clicking it leaves focus where it was.
  setFocusPolicy(Qt::NoFocus);
}

void TZunSkinButton::SetPictures(const QPixmap& ANormal, const QPixmap& ADisabled, const QPixmap& AHover,
                                 const QPixmap& ADown) {
  FPictures[int(TState::Normal)] = ANormal;
  FPictures[int(TState::Disabled)] = ADisabled;
  FPictures[int(TState::Hover)] = AHover;
  FPictures[int(TState::Down)] = ADown;
  update();
}

void TZunSkinButton::SetCaption(const QString& ACaption) {
  FCaption = ACaption;
  update();
}

TZunSkinButton::TState TZunSkinButton::State() const {
  // Disabled wins over everything. Down needs both the hold and the pointer over the button, so
  // dragging out while held shows the normal picture.
  if (!isEnabled()) return TState::Disabled;
  if (FHeld && FHover) return TState::Down;
  if (FHover) return TState::Hover;
  return TState::Normal;
}

const QPixmap& TZunSkinButton::StatePicture() const {
  const QPixmap& picture = FPictures[int(State())];
  // A state without its own picture falls back to the normal one.
  return picture.isNull() ? FPictures[int(TState::Normal)] : picture;
}

void TZunSkinButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, StatePicture());
  if (FCaption.isEmpty()) return;
  QRect textRect = rect();
  // While pressed, the caption moves one pixel right and down to follow the pressed picture.
  if (State() == TState::Down) textRect.translate(1, 1);
  painter.drawText(textRect, Qt::AlignCenter | Qt::TextSingleLine, FCaption);
}

void TZunSkinButton::enterEvent(QEnterEvent*) {
  FHover = true;
  update();
}

void TZunSkinButton::leaveEvent(QEvent*) {
  FHover = false;
  update();
}

void TZunSkinButton::mousePressEvent(QMouseEvent* AEvent) {
  if (AEvent->button() != Qt::LeftButton) return;
  FHeld = true;
  // A press is always over the button, so hover is set with it; the Down state then shows at once.
  FHover = true;
  update();
}

void TZunSkinButton::mouseMoveEvent(QMouseEvent* AEvent) {
  // Moves without a hold are ignored; hover is then driven by enter and leave events.
  if (!FHeld) return;
  // While held, the button shows pressed only with the pointer over it.
  const bool inside = rect().contains(AEvent->position().toPoint());
  if (inside == FHover) return;
  FHover = inside;
  update();
}

void TZunSkinButton::mouseReleaseEvent(QMouseEvent* AEvent) {
  if (!FHeld || AEvent->button() != Qt::LeftButton) return;
  FHeld = false;
  // A release outside cancels the click. Hover is set to match, so the button shows hover again
  // only if the pointer is still over it.
  const bool click = rect().contains(AEvent->position().toPoint());
  FHover = click;
  update();
  // OnClick runs after the hold is cleared, so the handler sees the button no longer pressed. An
  // empty OnClick is skipped.
  if (click && OnClick) OnClick();
}

void TZunSkinButton::changeEvent(QEvent* AEvent) {
  if (AEvent->type() == QEvent::EnabledChange) {
    // A change of enabled state drops any hold, so the next release can never produce a click that
    // began before it.
    FHeld = false;
    update();
  }
  QWidget::changeEvent(AEvent);
}
