#include "widgets/text/text_metrics.h"

#include <QHash>
#include <QPaintDevice>
#include <QRawFont>
#include <QtEndian>
#include <algorithm>
#include <cmath>

namespace {

// usWinAscent and usWinDescent of the OS/2 table, in font units.
constexpr int kWinAscentOffset = 74;
constexpr int kWinDescentOffset = 76;

struct TWinMetrics {
  double Ascent = 0;
  double Descent = 0;
};

// The pixel size the font has on the device: a point size depends on the
// device's resolution.
double PixelSize(const QFont& AFont, const QRawFont& ARaw, const QPaintDevice* ADevice) {
  if (!ADevice || AFont.pixelSize() > 0) return ARaw.pixelSize();
  return AFont.pointSizeF() * ADevice->logicalDpiY() / 72.0;
}

bool ReadWinMetrics(const QFont& AFont, const QPaintDevice* ADevice, TWinMetrics& AResult) {
  const QRawFont raw = QRawFont::fromFont(AFont);
  if (!raw.isValid() || raw.unitsPerEm() <= 0) return false;
  const QByteArray os2 = raw.fontTable("OS/2");
  if (os2.size() < kWinDescentOffset + 2) return false;
  const double scale = PixelSize(AFont, raw, ADevice) / raw.unitsPerEm();
  AResult.Ascent = qFromBigEndian<quint16>(os2.constData() + kWinAscentOffset) * scale;
  AResult.Descent = qFromBigEndian<quint16>(os2.constData() + kWinDescentOffset) * scale;
  return AResult.Ascent > 0;
}

// Every paint measures its text: the font table is read once per font and
// resolution (per thread, as fonts are used on one).
bool CachedWinMetrics(const QFont& AFont, const QPaintDevice* ADevice, TWinMetrics& AResult) {
  struct TEntry {
    bool Found = false;
    TWinMetrics Metrics;
  };
  thread_local QHash<QString, TEntry> cache;
  const int dpi = ADevice && AFont.pixelSize() <= 0 ? ADevice->logicalDpiY() : 0;
  const QString key = AFont.key() + u'@' + QString::number(dpi);
  auto found = cache.constFind(key);
  if (found == cache.cend()) {
    TEntry entry;
    entry.Found = ReadWinMetrics(AFont, ADevice, entry.Metrics);
    found = cache.insert(key, entry);
  }
  AResult = found->Metrics;
  return found->Found;
}

}  // namespace

TTextMetrics::TTextMetrics(const QFont& AFont, const QPaintDevice* ADevice)
    : FMetrics(ADevice ? QFontMetrics(AFont, ADevice) : QFontMetrics(AFont)) {
  TWinMetrics win;
  if (CachedWinMetrics(AFont, ADevice, win) && std::lround(win.Ascent) > 0) {
    FAscent = int(std::lround(win.Ascent));
    FDescent = int(std::lround(win.Descent));
  } else {
    FAscent = FMetrics.ascent();
    FDescent = FMetrics.descent();
  }
  // Rounding and hinting put up to a pixel of ink beyond the design box; an
  // emboldened face one more.
  FOverhang = 1 + (AFont.bold() ? 1 : 0) + FMetrics.height() / 16;
}
