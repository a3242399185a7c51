#pragma once

#include <QPoint>
#include <QWidget>

// Whether APos (in AWidget's coordinates) lies on the widget, its right and
// bottom edges included: where a held button still counts the pointer as
// over it.
inline bool InsideEdgesIncluded(const QWidget& AWidget, QPoint APos) {
  return APos.x() >= 0 && APos.y() >= 0 && APos.x() <= AWidget.width() &&
         APos.y() <= AWidget.height();
}
