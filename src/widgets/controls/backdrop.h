#pragma once

class QPainter;
class QWidget;

// Paints what a see-through control stands on, into a painter whose origin is
// the control's top-left corner: its parent (with the parent's own backdrop
// first when the parent is see-through too) and, with AWithSiblings, the
// parent's visible children that come before the control in stacking order.
// Children after it are left out: they lie above it.
void PaintBackdrop(QPainter& APainter, const QWidget* AControl, bool AWithSiblings);
