#include "ui/ui_font.h"

#include "localisation/app_fonts.h"
#include "widgets/qfont_target.h"

TZunFont TahomaFont(int APixelHeight, bool ABold, QColor AColor) {
  QFont font(QStringLiteral("Tahoma"));
  font.setPixelSize(APixelHeight);
  font.setBold(ABold);
  return TZunFont{font, AColor};
}

TZunFont WithAppFont(TZunFont AFont, const qint32& AFontId) {
  TQFontTarget target(AFont.Font, &AFont.Color);
  ApplyAppFont(target, AFontId);
  return AFont;
}
