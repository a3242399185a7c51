/*
 * Drives a link label's looks from pointer, key and focus input, and follows the link on click.
 * The hover and pressed state lives in FIsMouseHover and FIsMouseDown and changes only through
 * SetLook, which repaints. PaintFont turns that state into the font to draw. While MoveHandler is
 * set or a drag runs, enter, leave, press and move leave the looks alone and moves go to the base
 * label.
 */
#include "widgets/controls/url_label.h"

#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "widgets/controls/inside_edges.h"

TZunURLLabel::TZunURLLabel(QWidget* AParent) : TZunCustomLabel(AParent) {
  TZunFont link = Font();
  link.Color = palette().color(QPalette::Highlight);
  link.Font.setUnderline(true);
  SetFont(link);
  // The hover and pressed fonts start equal to the normal one, so until they are set apart, only
  // the visited colour changes the look.
  FFontHover = link;
  FFontMouseDown = link;
  SetFontDisabled(link);
  SetMoveHandler(false);
  setCursor(Qt::PointingHandCursor);
  // Tab reaches a link; a click does not move the focus there.
  setFocusPolicy(Qt::TabFocus);
}

void TZunURLLabel::SetFontHover(const TZunFont& AFont) {
  FFontHover = AFont;
  update();
}

TZunFont TZunURLLabel::PaintFont() const {
  const TZunMultiFontsFlags flags = FontsFlags();
  // When disabled, hover, press and visited are all ignored; FontDisabled is used only when
  // zmfDisabled is in the flags.
  if (!isEnabled()) return flags.Contains(zmfDisabled) ? FontDisabled() : Font();
  TZunFont font = Font();
  // Example: visited with EnableVisitedColor, not pressed, hovering with zmfMouseHover set gives
  // the hover font in the visited colour.
  bool visitedLook = FVisited && FEnableVisitedColor;
  if (FIsMouseDown) {
    if (flags.Contains(zmfMouseDown)) font = FFontMouseDown;
    visitedLook = FEnableVisitedColor;  // the pressed link shows the colour visited or not
  } else if (FIsMouseHover && flags.Contains(zmfMouseHover)) {
    font = FFontHover;
  }
  if (visitedLook) font.Color = FVisitedColor;
  return font;
}

void TZunURLLabel::Click() {
  // OnClick may destroy the label. The QPointer then becomes null, and the method returns before
  // touching any member.
  const QPointer<TZunURLLabel> alive(this);
  if (OnClick) OnClick(this);
  if (!alive) return;
  if (OnCommand) {
    OnCommand(this);
    return;
  }
  // Visited is set only when the opener reports success; a failed open leaves it as it was.
  if (OpenLinkAddress(URL(), UrlOpener)) SetVisited(true);
}

void TZunURLLabel::SetLook(bool AHover, bool ADown) {
  // When neither flag changes, there is no repaint.
  if (AHover == FIsMouseHover && ADown == FIsMouseDown) return;
  FIsMouseHover = AHover;
  FIsMouseDown = ADown;
  update();
}

void TZunURLLabel::PointerEntered() {
  FPointerInside = true;
  // Entering while pressed keeps the pressed look instead of switching to hover.
  if (!FIsMouseDown) SetLook(true, false);
}

void TZunURLLabel::PointerLeft() {
  FPointerInside = false;
  // Leaving clears the pressed look too. Coming back while still held therefore shows hover, not
  // pressed, because FIsMouseDown is false by then.
  SetLook(false, false);
}

void TZunURLLabel::enterEvent(QEnterEvent* AEvent) {
  if (!MoveHandler()) PointerEntered();
  QWidget::enterEvent(AEvent);
}

void TZunURLLabel::leaveEvent(QEvent* AEvent) {
  if (!MoveHandler()) PointerLeft();
  QWidget::leaveEvent(AEvent);
}

void TZunURLLabel::mousePressEvent(QMouseEvent* AEvent) {
  TZunCustomLabel::mousePressEvent(AEvent);  // the drag, or the click's start
  if (IsDragging() || MoveHandler()) return;
  // The base call runs first, so IsDragging reflects a drag that it starts. Only the left button
  // gives the pressed look.
  if (AEvent->button() == Qt::LeftButton) SetLook(false, true);
}

void TZunURLLabel::mouseMoveEvent(QMouseEvent* AEvent) {
  if (IsDragging() || MoveHandler()) {
    TZunCustomLabel::mouseMoveEvent(AEvent);
    return;
  }
  // While held the pointer belongs to the link and no enter or leave
  // arrives, so crossing the edge is seen here.
  const bool inside = InsideEdgesIncluded(*this, AEvent->position().toPoint());
  if (inside && !FPointerInside)
    PointerEntered();
  else if (!inside && FPointerInside)
    PointerLeft();
}

void TZunURLLabel::mouseReleaseEvent(QMouseEvent* AEvent) {
  if (!IsDragging() && !MoveHandler()) {
    // The look is recomputed from the release point, hover when inside and none otherwise, and
    // FPointerInside is synced before the base handler runs.
    const bool inside = InsideEdgesIncluded(*this, AEvent->position().toPoint());
    FPointerInside = inside;
    SetLook(inside, false);
  }
  TZunCustomLabel::mouseReleaseEvent(AEvent);
}

// Space and Enter follow the link as a click does; a held key follows it once.
void TZunURLLabel::AcceleratorPressed() {
  if (isEnabled() && isVisible()) Click();
}

void TZunURLLabel::keyPressEvent(QKeyEvent* AEvent) {
  const int key = AEvent->key();
  const bool follow = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
  // Space or Enter with any modifier, and every other key, go to the base label.
  if (!follow || AEvent->modifiers() != Qt::NoModifier) {
    TZunCustomLabel::keyPressEvent(AEvent);
    return;
  }
  // Auto-repeats are accepted too, so a held key does not reach the parent.
  AEvent->accept();
  if (!AEvent->isAutoRepeat()) Click();
}

void TZunURLLabel::paintEvent(QPaintEvent* AEvent) {
  TZunCustomLabel::paintEvent(AEvent);
  if (!hasFocus()) return;
  QPainter painter(this);
  // The frame uses the current paint colour. Width 0 gives a one-pixel cosmetic pen, and the
  // rectangle is shrunk by one so that the right and bottom edges stay inside the widget.
  QPen dotted(PaintFont().Color, 0);
  dotted.setDashPattern({1, 1});
  painter.setPen(dotted);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TZunURLLabel::focusInEvent(QFocusEvent* AEvent) {
  // Repaints so the focus frame appears.
  update();
  TZunCustomLabel::focusInEvent(AEvent);
}

void TZunURLLabel::focusOutEvent(QFocusEvent* AEvent) {
  // Repaints so the focus frame is removed.
  update();
  TZunCustomLabel::focusOutEvent(AEvent);
}
