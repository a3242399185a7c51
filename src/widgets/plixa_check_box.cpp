#include "widgets/plixa_check_box.h"

#include <QEvent>

#include <algorithm>

#include "widgets/auto_size_bounds.h"
#include "widgets/text_layout.h"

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
  const QSize room = parent ? parent->contentsRect().size() - QSize(x(), y()) : QSize();
  const QRect bounds(0, 0, AutoSizeBound(FAutoSizeMaxWidth, parent, room.width()),
                     AutoSizeBound(FAutoSizeMaxHeight, parent, room.height()));
  const QRect measured = MeasureText(fontMetrics(), text(), bounds, kMeasureFlags);
  const int w = ClampToAutoSizeMax(std::max(2, measured.width()), FAutoSizeMaxWidth);
  const int h = ClampToAutoSizeMax(std::max(2, measured.height()), FAutoSizeMaxHeight);
  resize(w + kMarkWidth, std::max(h + 2, kMinHeight));
}

void TPlixaCheckBox::changeEvent(QEvent* AEvent) {
  QCheckBox::changeEvent(AEvent);
  if (AEvent->type() == QEvent::FontChange) AdjustSize();
}
