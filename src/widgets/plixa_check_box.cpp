#include "widgets/plixa_check_box.h"

#include <QEvent>

#include <algorithm>

#include "widgets/text_layout.h"

namespace {

constexpr int kUnbounded = 65535;

int Limit(int AMeasured, int AMax) {
  const int extent = std::max(2, AMeasured);
  return AMax > 2 ? std::min(extent, AMax - 2) : extent;
}

}  // namespace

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

// The measuring bound: the maximum when given, else the room left in the
// parent, else (no parent, or a negative maximum) practically none.
int TPlixaCheckBox::Bound(int AMax, int AParentExtent, int AOwnOffset) const {
  if (AMax > 2) return AMax;
  if (parentWidget() && AMax >= 0) return std::max(2, AParentExtent - AOwnOffset);
  return kUnbounded;
}

void TPlixaCheckBox::AdjustSize() {
  if (!FAutoSize) return;
  const QWidget* parent = parentWidget();
  const QRect bounds(0, 0, Bound(FAutoSizeMaxWidth, parent ? parent->contentsRect().width() : 0, x()),
                     Bound(FAutoSizeMaxHeight, parent ? parent->contentsRect().height() : 0, y()));
  const QRect measured = MeasureText(fontMetrics(), text(), bounds, kMeasureFlags);
  const int w = Limit(measured.width(), FAutoSizeMaxWidth);
  const int h = Limit(measured.height(), FAutoSizeMaxHeight);
  resize(w + kMarkWidth, std::max(h + 2, kMinHeight));
}

void TPlixaCheckBox::changeEvent(QEvent* AEvent) {
  QCheckBox::changeEvent(AEvent);
  if (AEvent->type() == QEvent::FontChange) AdjustSize();
}
