/*
 * Moves ALink along its row only; its y stays unchanged.
 */
#include "quillo/common/link_layout.h"

#include <QWidget>

void PlaceLinkAfter(QWidget* ALink, const QWidget* APrevious, int APixels) {
  ALink->move(APrevious->geometry().right() + 1 + APixels, ALink->y());
}
