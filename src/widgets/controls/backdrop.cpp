/*
 * Paints a control's backdrop by walking up its parents. Each see-through parent first paints its
 * own backdrop recursively, and then renders itself into the shared painter, which is shifted so
 * the area stays in that parent's coordinates. The siblings stacked below the control are painted
 * after it when asked for.
 */
#include "widgets/controls/backdrop.h"

#include <QPainter>
#include <QWidget>

namespace {

bool IsSeeThrough(const QWidget* AWidget) {
  return !AWidget->isWindow() && !AWidget->autoFillBackground() &&
         !AWidget->testAttribute(Qt::WA_OpaquePaintEvent);
}

// AArea is in AControl's coordinates; the painter's origin is AControl's
// top-left corner.
void PaintBeneath(QPainter& APainter, const QWidget* AControl, const QRect& AArea,
                  bool AWithSiblings) {
  QWidget* parent = AControl->parentWidget();
  if (!parent) return;
  const QPoint offset = AControl->pos();
  const QRect area = AArea.translated(offset);
  APainter.save();
  APainter.translate(-offset);
  const bool seeThrough = IsSeeThrough(parent);
  // Ancestors are always painted with their siblings. The parent then renders without its window
  // background, so the deeper layers painted first show through.
  if (seeThrough) PaintBeneath(APainter, parent, area, true);
  // A rendered region's top-left corner lands on the target offset.
  parent->render(&APainter, area.topLeft(), QRegion(area),
                 seeThrough ? QWidget::RenderFlags() : QWidget::DrawWindowBackground);
  if (AWithSiblings) {
    for (QObject* child : parent->children()) {
      if (child == AControl) break;
      auto* sibling = qobject_cast<QWidget*>(child);
      if (!sibling || sibling->isWindow() || !sibling->isVisibleTo(parent)) continue;
      const QRect overlap = sibling->geometry() & area;
      if (overlap.isEmpty()) continue;
      // The region is given in the sibling's own coordinates, while the target point is in the
      // parent's.
      sibling->render(&APainter, overlap.topLeft(), QRegion(overlap.translated(-sibling->pos())),
                      QWidget::DrawChildren);
    }
  }
  APainter.restore();
}

}  // namespace

void PaintBackdrop(QPainter& APainter, const QWidget* AControl, bool AWithSiblings) {
  PaintBeneath(APainter, AControl, AControl->rect(), AWithSiblings);
}
