#include "widgets/controls/url_label.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPointer>

#include "widgets/controls/inside_edges.h"

TZunURLLabel::TZunURLLabel(QWidget* AParent) : TZunCustomLabel(AParent) {
  TZunFont link = Font();
  link.Color = palette().color(QPalette::Highlight);
  link.Font.setUnderline(true);
  SetFont(link);
  FFontHover = link;
  FFontMouseDown = link;
  SetFontDisabled(link);
  SetMoveHandler(false);
  setCursor(Qt::PointingHandCursor);
}

void TZunURLLabel::SetFontHover(const TZunFont& AFont) {
  FFontHover = AFont;
  update();
}

TZunFont TZunURLLabel::PaintFont() const {
  const TZunMultiFontsFlags flags = FontsFlags();
  if (!isEnabled()) return flags.Contains(zmfDisabled) ? FontDisabled() : Font();
  TZunFont font = Font();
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
  const QPointer<TZunURLLabel> alive(this);
  if (OnClick) OnClick(this);
  if (!alive) return;
  if (OnCommand) {
    OnCommand(this);
    return;
  }
  if (OpenLinkAddress(URL(), UrlOpener)) SetVisited(true);
}

void TZunURLLabel::SetLook(bool AHover, bool ADown) {
  if (AHover == FIsMouseHover && ADown == FIsMouseDown) return;
  FIsMouseHover = AHover;
  FIsMouseDown = ADown;
  update();
}

void TZunURLLabel::PointerEntered() {
  FPointerInside = true;
  if (!FIsMouseDown) SetLook(true, false);
}

void TZunURLLabel::PointerLeft() {
  FPointerInside = false;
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
    const bool inside = InsideEdgesIncluded(*this, AEvent->position().toPoint());
    FPointerInside = inside;
    SetLook(inside, false);
  }
  TZunCustomLabel::mouseReleaseEvent(AEvent);
}
