#include "widgets/controls/zun_image.h"

#include <QMouseEvent>
#include <QPainter>

TZunImage::TZunImage(QWidget* AParent) : QWidget(AParent) { resize(105, 105); }

void TZunImage::SetPicture(const QPixmap& APicture) {
  FPicture = APicture;
  FitToPicture();
  update();
}

void TZunImage::SetAutoSize(bool AValue) {
  FAutoSize = AValue;
  FitToPicture();
}

void TZunImage::SetStretch(bool AValue) {
  FStretch = AValue;
  update();
}

void TZunImage::SetCenter(bool AValue) {
  FCenter = AValue;
  update();
}

void TZunImage::SetTransparent(bool AValue) {
  FTransparent = AValue;
  update();
}

QSize TZunImage::sizeHint() const { return FPicture.isNull() ? QSize(105, 105) : FPicture.size(); }

void TZunImage::FitToPicture() {
  if (FAutoSize && !FPicture.isNull()) resize(FPicture.size());
}

void TZunImage::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!FTransparent) painter.fillRect(rect(), palette().window());
  if (FPicture.isNull()) return;
  if (FStretch) {
    painter.drawPixmap(rect(), FPicture);
    return;
  }
  QPoint origin(0, 0);
  if (FCenter) origin = QPoint((width() - FPicture.width()) / 2, (height() - FPicture.height()) / 2);
  painter.drawPixmap(origin, FPicture);
}

void TZunImage::mousePressEvent(QMouseEvent* AEvent) {
  FMouse.Press(this, AEvent, FMoveHandler, OnMouseDown);
}

void TZunImage::mouseMoveEvent(QMouseEvent* AEvent) {
  FMouse.Move(this, AEvent, OnMouseMove);
}

void TZunImage::mouseReleaseEvent(QMouseEvent* AEvent) {
  FMouse.Release(this, AEvent, OnMouseUp, OnClick);
}

void TZunImage::mouseDoubleClickEvent(QMouseEvent* AEvent) {
  if (OnDblClick) OnDblClick(this);
  mousePressEvent(AEvent);
}
