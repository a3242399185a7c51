#include "widgets/title_bar.h"

#include <QMouseEvent>
#include <QPainter>

#include "widgets/text_layout.h"

TZunTitleBar::TZunTitleBar(QWidget* AParent)
    : QWidget(AParent),
      FTitleBar(std::make_unique<TZunTitleBarLabel>(*this)),
      FSubtitleBar(std::make_unique<TZunTitleBarLabel>(*this)),
      FVersionBar(std::make_unique<TZunTitleBarLabel>(*this)),
      FLogoBar(std::make_unique<TZunTitleBarLogo>(*this)) {}

TZunTitleBar::~TZunTitleBar() { FDestroying = true; }

void TZunTitleBar::Changed() {
  if (!FDestroying) update();
}

void TZunTitleBar::paintEvent(QPaintEvent*) {
  if (FDestroying) return;
  QPainter painter(this);
  PaintLogo(painter);
  PaintLines(painter);
}

void TZunTitleBar::PaintLogo(QPainter& APainter) {
  if (FLogoBar->Logo().width() >= 1) APainter.drawPixmap(FLogoBar->Left(), FLogoBar->Top(), FLogoBar->Logo());
}

void TZunTitleBar::PaintLines(QPainter& APainter) {
  for (const TZunTitleBarLabel* line : {FTitleBar.get(), FSubtitleBar.get(), FVersionBar.get()}) {
    if (line->Caption().isEmpty()) continue;
    APainter.setFont(line->Font().Font);
    APainter.setPen(line->Font().Color);
    QRect rect = line->Rect();
    DrawFormattedText(APainter, line->Caption(), rect, line->TextDrawFlags());
  }
}

void TZunTitleBar::mousePressEvent(QMouseEvent* AEvent) {
  const QPoint at = AEvent->position().toPoint();
  FPressed = AEvent->button() == Qt::LeftButton;
  if (OnMouseDown) OnMouseDown(this, AEvent->button(), AEvent->modifiers(), at.x(), at.y());
  if (!FMoveHandler || !parentWidget()) return;
  // A press that moves the window is not a click.
  FPressed = false;
  FDrag.Begin(window(), AEvent->globalPosition());
}

void TZunTitleBar::mouseMoveEvent(QMouseEvent* AEvent) {
  const QPoint at = AEvent->position().toPoint();
  FDrag.Follow(AEvent->globalPosition());
  if (OnMouseMove) OnMouseMove(this, AEvent->modifiers(), at.x(), at.y());
}

void TZunTitleBar::mouseReleaseEvent(QMouseEvent* AEvent) {
  const QPoint at = AEvent->position().toPoint();
  FDrag.End();
  if (OnMouseUp) OnMouseUp(this, AEvent->button(), AEvent->modifiers(), at.x(), at.y());
  const bool click = FPressed && AEvent->button() == Qt::LeftButton && rect().contains(at);
  FPressed = false;
  if (click && OnClick) OnClick(this);
}
