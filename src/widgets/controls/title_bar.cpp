/*
 * Paints the title bar and routes its mouse input. The three labels and the logo hold a reference
 * to this bar, and their setters end in Changed, which schedules a repaint. paintEvent draws the
 * logo first and then the text lines over it. Mouse events go to the drag handle FMouse together
 * with the user callbacks.
 */
#include "widgets/controls/title_bar.h"

#include <QMouseEvent>
#include <QPainter>

#include "widgets/text/text_layout.h"

// Each part keeps a reference to this bar, so the bar must outlive the parts; the unique_ptr
// members are destroyed with it.
TZunTitleBar::TZunTitleBar(QWidget* AParent)
    : QWidget(AParent),
      FTitleBar(std::make_unique<TZunTitleBarLabel>(*this)),
      FSubtitleBar(std::make_unique<TZunTitleBarLabel>(*this)),
      FVersionBar(std::make_unique<TZunTitleBarLabel>(*this)),
      FLogoBar(std::make_unique<TZunTitleBarLogo>(*this)) {}

void TZunTitleBar::Changed() { update(); }

void TZunTitleBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintLogo(painter);
  PaintLines(painter);
}

void TZunTitleBar::PaintLogo(QPainter& APainter) {
  // A null or empty pixmap has width 0 and is skipped. The picture is drawn at its own size,
  // whatever Width and Height hold.
  if (FLogoBar->Logo().width() >= 1) APainter.drawPixmap(FLogoBar->Left(), FLogoBar->Top(), FLogoBar->Logo());
}

void TZunTitleBar::PaintLines(QPainter& APainter) {
  for (const TZunTitleBarLabel* line : {FTitleBar.get(), FSubtitleBar.get(), FVersionBar.get()}) {
    // A line with an empty caption is skipped. Each other line uses its own font, colour,
    // rectangle and flags.
    if (line->Caption().isEmpty()) continue;
    APainter.setFont(line->Font().Font);
    APainter.setPen(line->Font().Color);
    QRect rect = line->Rect();
    DrawFormattedText(APainter, line->Caption(), rect, line->TextDrawFlags());
  }
}

void TZunTitleBar::mousePressEvent(QMouseEvent* AEvent) {
  FMouse.Press(this, AEvent, FMoveHandler, OnMouseDown);
}

void TZunTitleBar::mouseMoveEvent(QMouseEvent* AEvent) {
  FMouse.Move(this, AEvent, OnMouseMove);
}

void TZunTitleBar::mouseReleaseEvent(QMouseEvent* AEvent) {
  FMouse.Release(this, AEvent, OnMouseUp, OnClick);
}
