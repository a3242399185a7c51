/*
 * Holds the label's caption, fonts and text flags, and sends every change that moves the caption
 * through LayoutChanged, which grabs the accelerator again, repaints and redoes the automatic
 * size. Painting lays the caption out in the current paint font. The accelerator arrives through
 * event() and focuses FocusControl. Mouse handling drags the window when MoveHandler is set and
 * the label has a parent; otherwise it arms a left press and reports a click on release.
 */
#include "widgets/controls/custom_label.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <algorithm>

#include "widgets/controls/auto_size_bounds.h"
#include "widgets/text/text_layout.h"
#include "widgets/text/widget_font.h"

TZunCustomLabel::TZunCustomLabel(QWidget* AParent)
    : QWidget(AParent), FFontDisabled(Font()), FColor(palette().color(QPalette::Window)) {
  // Mouse tracking lets OnMouseMove fire with no button held.
  setMouseTracking(true);
}

void TZunCustomLabel::SetCaption(const QString& ACaption) {
  if (ACaption == FCaption) return;
  FCaption = ACaption;
  LayoutChanged();
}

TZunFont TZunCustomLabel::Font() const {
  return WidgetFont(*this);
}

void TZunCustomLabel::SetFont(const TZunFont& AFont) {
  SetWidgetFont(*this, AFont);
  LayoutChanged();
}

void TZunCustomLabel::SetColor(const QColor& AColor) {
  Assign(FColor, AColor);
}

void TZunCustomLabel::SetTransparent(bool AValue) {
  Assign(FTransparent, AValue);
}

void TZunCustomLabel::SetAutoSize(bool AValue) {
  if (AValue == FAutoSize) return;
  FAutoSize = AValue;
  AdjustBounds();
}

void TZunCustomLabel::SetTextTrimming(TZunTextTrimmingType AValue) {
  if (AValue == FTextTrimming) return;
  FTextTrimming = AValue;
  FTextDrawFlags = WithTextTrimming(FTextDrawFlags, AValue);
  LayoutChanged();
}

void TZunCustomLabel::SetWordWrap(bool AValue) {
  if (AValue == WordWrap()) return;
  FTextDrawFlags = WithWordWrap(FTextDrawFlags, AValue);
  LayoutChanged();
}

void TZunCustomLabel::SetFontDisabled(const TZunFont& AFont) {
  FFontDisabled = AFont;
  update();
}

void TZunCustomLabel::SetFocusControl(QWidget* AControl) {
  FFocusControl = AControl;
  GrabAccelerator();
}

// Only a label whose letter does something claims it, so it never competes
// with a button of the same letter for nothing.
void TZunCustomLabel::GrabAccelerator() {
  // With DT_NOPREFIX in the flags the "&" is literal, so the shortcut is released as well.
  FAccelerator.Grab(this, FCaption, HasAcceleratorAction() && !(FTextDrawFlags & DT_NOPREFIX));
}

void TZunCustomLabel::AcceleratorPressed() {
  // The key does nothing on a disabled label, or when the target is gone, disabled or hidden.
  // QPointer turns a deleted target into null.
  if (isEnabled() && FFocusControl && FFocusControl->isEnabled() && FFocusControl->isVisible())
    FFocusControl->setFocus(Qt::ShortcutFocusReason);
}

void TZunCustomLabel::LayoutChanged() {
  // The accelerator is taken again first, because the caption or flags that define its letter may
  // have changed.
  GrabAccelerator();
  update();
  AdjustBounds();
}

TCaptionPlacement TZunCustomLabel::CalcTextLayout(const TTextMetrics& AMetrics,
                                                  const QString& AText) const {
  return LayoutCaption(
      AMetrics, AText,
      {size(), FTextAlignment, QPoint(FTextX, FTextY), FTextMargins, FTextDrawFlags});
}

TZunFont TZunCustomLabel::PaintFont() const {
  // The disabled font is used only when the label is disabled and zmfDisabled is set in
  // FontsFlags.
  if (!isEnabled() && FFontsFlags.Contains(zmfDisabled)) return FFontDisabled;
  return Font();
}

void TZunCustomLabel::Click() {
  if (OnClick) OnClick(this);
}

void TZunCustomLabel::AdjustBounds() {
  if (!FAutoSize) return;
  const QWidget* parent = parentWidget();
  // Room is the parent's content size less the label's position. A label at x 30 in a content area
  // 200 wide may grow to 170.
  const QSize room = parent ? parent->contentsRect().size() - QSize(x(), y()) : QSize();
  const int boundWidth = AutoSizeBound(FAutoSizeMaxWidth, parent, room.width());
  const int boundHeight = AutoSizeBound(FAutoSizeMaxHeight, parent, room.height());
  // The caption is drawn inside the margins, so it is measured there too.
  const int margins = FTextMargins;
  const QRect bounds(0, 0, boundWidth - 2 * margins, boundHeight - 2 * margins);
  const QRect text = MeasureText(TTextMetrics(font(), this), FCaption, bounds, FTextDrawFlags);
  // The text counts as at least 2 pixels each way, so an empty caption still gives a small label.
  // With margins 3 and no text the width is 2+6 = 8, and 10 after the 2 added pixels.
  const int w = ClampToAutoSizeMax(std::max(2, text.width()) + 2 * margins, FAutoSizeMaxWidth);
  const int h = ClampToAutoSizeMax(std::max(2, text.height()) + 2 * margins, FAutoSizeMaxHeight);
  resize(w + 2, h + 2);
}

bool TZunCustomLabel::event(QEvent* AEvent) {
  if (!FAccelerator.Matches(AEvent)) return QWidget::event(AEvent);
  AcceleratorPressed();
  return true;
}

void TZunCustomLabel::changeEvent(QEvent* AEvent) {
  // A font change measures the auto size again. Enabled and palette changes can change the paint
  // font or colour, so they repaint.
  if (AEvent->type() == QEvent::FontChange) AdjustBounds();
  if (AEvent->type() == QEvent::EnabledChange || AEvent->type() == QEvent::PaletteChange) update();
  QWidget::changeEvent(AEvent);
}

void TZunCustomLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!FTransparent) painter.fillRect(rect(), FColor);
  if (FCaption.isEmpty()) return;
  const TZunFont font = PaintFont();
  painter.setFont(font.Font);
  painter.setPen(font.Color);
  const TCaptionPlacement placement = CalcTextLayout(TTextMetrics(font.Font, this), FCaption);
  QRect rect = placement.Rect;
  DrawFormattedText(painter, FCaption, rect, placement.Flags);
}

void TZunCustomLabel::mousePressEvent(QMouseEvent* AEvent) {
  if (FMoveHandler && parentWidget()) {
    // With MoveHandler a press starts a window drag and never arms a click.
    FDrag.Begin(window(), AEvent->globalPosition());
    return;
  }
  if (AEvent->button() == Qt::LeftButton) FClickArmed = true;
}

void TZunCustomLabel::mouseMoveEvent(QMouseEvent* AEvent) {
  if (FDrag.Active()) {
    FDrag.Follow(AEvent->globalPosition());
    return;
  }
  const QPoint pos = AEvent->position().toPoint();
  if (OnMouseMove) OnMouseMove(this, AEvent->modifiers(), pos.x(), pos.y());
}

void TZunCustomLabel::mouseReleaseEvent(QMouseEvent* AEvent) {
  if (FDrag.Active()) {
    FDrag.End();
    return;
  }
  const QPoint pos = AEvent->position().toPoint();
  const bool click = AEvent->button() == Qt::LeftButton && FClickArmed && rect().contains(pos);
  if (AEvent->button() == Qt::LeftButton) FClickArmed = false;
  // Click may delete the label, so QPointer guards the later OnMouseUp call.
  const QPointer<TZunCustomLabel> alive(this);
  if (click) Click();
  if (alive && OnMouseUp) OnMouseUp(this, AEvent->button(), AEvent->modifiers(), pos.x(), pos.y());
}

void TZunCustomLabel::mouseDoubleClickEvent(QMouseEvent* AEvent) {
  if (FMoveHandler && parentWidget()) {
    // A double click on a drag handle counts as another press, so the drag starts again.
    mousePressEvent(AEvent);
    return;
  }
  if (AEvent->button() == Qt::LeftButton && OnDblClick) OnDblClick(this);
}

void TZunCustomLabel::enterEvent(QEnterEvent* AEvent) {
  if (OnMouseEnter) OnMouseEnter(this);
  QWidget::enterEvent(AEvent);
}

void TZunCustomLabel::leaveEvent(QEvent* AEvent) {
  if (OnMouseLeave) OnMouseLeave(this);
  QWidget::leaveEvent(AEvent);
}
