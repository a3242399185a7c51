#include "widgets/text/tahoma_font.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>

namespace {

// Only the regular face. Wine's bold face draws at 11 to 16 pixels with
// hardly more ink than the regular one, so titles and bold buttons looked
// regular; without it the bold weight is the regular outline emboldened,
// which is clearly bold at every size, for Latin and CJK alike.
const char kTahomaFile[] = "/usr/share/wine/fonts/tahoma.ttf";

bool HasTahoma() {
  return QFontDatabase::families().contains(QStringLiteral("Tahoma"), Qt::CaseInsensitive);
}

}  // namespace

bool EnsureTahomaFont() {
  if (HasTahoma()) return true;
  const QString file = QString::fromLatin1(kTahomaFile);
  if (QFile::exists(file)) QFontDatabase::addApplicationFont(file);
  return HasTahoma();
}

TZunFont TahomaFont(int APixelHeight, bool ABold, QColor AColor) {
  QFont font(QStringLiteral("Tahoma"));
  font.setPixelSize(APixelHeight);
  font.setBold(ABold);
  return TZunFont{font, AColor};
}
