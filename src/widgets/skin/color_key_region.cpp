#include "widgets/skin/color_key_region.h"

QRegion ColorKeyRegion(const QImage& AImage, QRgb AKey, QPoint AOffset) {
  const QImage image = AImage.convertToFormat(QImage::Format_RGB32);
  const QRgb key = AKey | 0xFF000000u;
  QRegion region;
  for (int x = 0; x < image.width(); ++x) {
    int runStart = -1;
    for (int y = 0; y <= image.height(); ++y) {
      const bool keyed = y == image.height() || (image.pixel(x, y) | 0xFF000000u) == key;
      if (!keyed && runStart < 0) runStart = y;
      if (keyed && runStart >= 0) {
        region += QRect(AOffset.x() + x, AOffset.y() + runStart, 1, y - runStart);
        runStart = -1;
      }
    }
  }
  return region;
}
