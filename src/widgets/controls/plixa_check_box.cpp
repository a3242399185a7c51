/*
 * Sizes the check box to its measured caption plus the mark width and paints the mark, caption and
 * focus frame itself, placed with the same measuring flags. Each setter that can change the
 * caption's size, and a font change, calls AdjustSize, which does nothing with AutoSize off.
 */
#include "widgets/controls/plixa_check_box.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOptionButton>

#include <algorithm>

#include "widgets/controls/auto_size_bounds.h"
#include "widgets/text/text_layout.h"

TPlixaCheckBox::TPlixaCheckBox(QWidget* AParent) : QCheckBox(AParent) {}

void TPlixaCheckBox::SetAutoSize(bool AValue) {
  FAutoSize = AValue;
  AdjustSize();
}

void TPlixaCheckBox::SetAutoSizeMaxWidth(int AValue) {
  FAutoSizeMaxWidth = AValue;
  AdjustSize();
}

void TPlixaCheckBox::SetAutoSizeMaxHeight(int AValue) {
  FAutoSizeMaxHeight = AValue;
  AdjustSize();
}

void TPlixaCheckBox::SetCaption(const QString& ACaption) {
  setText(ACaption);
  AdjustSize();
}

void TPlixaCheckBox::AdjustSize() {
  if (!FAutoSize) return;
  const QWidget* parent = parentWidget();
  // The room left is the parent's contents size less the box's position; without a parent it is a
  // default QSize.
  const QSize room = parent ? parent->contentsRect().size() - QSize(x(), y()) : QSize();
  const QRect bounds(0, 0, AutoSizeBound(FAutoSizeMaxWidth, parent, room.width()),
                     AutoSizeBound(FAutoSizeMaxHeight, parent, room.height()));
  const QRect measured = MeasureText(TTextMetrics(font(), this), text(), bounds, kMeasureFlags);
  const int w = ClampToAutoSizeMax(std::max(2, measured.width()), FAutoSizeMaxWidth);
  const int h = ClampToAutoSizeMax(std::max(2, measured.height()), FAutoSizeMaxHeight);
  // Height is the text plus two, at least 17: a 13-pixel caption gives 17, a 16-pixel one 18.
  resize(w + kMarkWidth, std::max(h + 2, kMinHeight));
}

void TPlixaCheckBox::changeEvent(QEvent* AEvent) {
  QCheckBox::changeEvent(AEvent);
  if (AEvent->type() == QEvent::FontChange) AdjustSize();
}

QRect TPlixaCheckBox::CaptionRect() const {
  const QRect area(kMarkWidth, 0, std::max(0, width() - kMarkWidth), height());
  const QRect measured = MeasureText(TTextMetrics(font(), this), text(), area, kMeasureFlags);
  // A caption taller than the box starts at the top.
  const int top = std::max(0, (height() - measured.height()) / 2);
  return QRect(kMarkWidth, top, area.width(), height() - top);
}

void TPlixaCheckBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QStyleOptionButton mark;
  initStyleOption(&mark);
  // The mark is centred vertically: a box 17 high puts it at y 2.
  mark.rect = QRect(0, (height() - kMarkSize) / 2, kMarkSize, kMarkSize);
  style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &mark, &painter, this);
  painter.setFont(font());
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                 QPalette::WindowText));
  QRect caption = CaptionRect();
  // DT_CALCRECT is removed so the text is drawn, not just measured.
  DrawFormattedText(painter, text(), caption, kMeasureFlags & ~DT_CALCRECT);
  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    // The focus frame reaches one pixel left of the caption.
    focus.rect = CaptionRect().adjusted(-1, 0, 0, 0);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
  }
}

// The whole box answers a click, caption included.
bool TPlixaCheckBox::hitButton(const QPoint& APos) const {
  return rect().contains(APos);
}
