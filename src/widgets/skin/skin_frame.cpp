#include "widgets/skin/skin_frame.h"

#include <QImage>

namespace {

// Drops the alpha channel but keeps every pixel's colour as stored (a plain
// format conversion would blend see-through pixels toward black).
QPixmap Opaque(const QPixmap& APicture) {
  if (APicture.isNull() || !APicture.hasAlphaChannel()) return APicture;
  QImage image = APicture.toImage().convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) line[x] |= 0xFF000000u;
  }
  return QPixmap::fromImage(image.convertToFormat(QImage::Format_RGB32));
}

}  // namespace

void TSMFrame::SetPicture(TSMFramePiece APiece, const QPixmap& APicture) { FPictures[int(APiece)] = Opaque(APicture); }
