#include "widgets/skin/grip_band.h"

#include <QPainter>
#include <QRegion>

TGripBand::TGripBand()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_ShowWithoutActivating);
}

void TGripBand::ShowAt(const QRect& ARect) {
  const QRect area = ARect.normalized();
  setGeometry(area);
  const QRect all(QPoint(0, 0), area.size());
  QRegion band(all);
  band -= all.adjusted(kWidth, kWidth, -kWidth, -kWidth);
  setMask(band);
  show();
  raise();
  update();
}

void TGripBand::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  painter.fillRect(rect(), QBrush(Qt::black, Qt::Dense4Pattern));
}
