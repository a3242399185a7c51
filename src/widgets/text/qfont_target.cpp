#include "widgets/text/qfont_target.h"

void TQFontTarget::SetName(const QString& AName) {
  FFont.setFamily(AName);
}

void TQFontTarget::SetSize(qint32 APoints) {
  if (APoints >= 1 && APoints <= kMaxPointSize) FFont.setPointSize(APoints);
}

void TQFontTarget::SetStyle(const TZunFontStyles& AStyle) {
  // A style replaces the whole set: what it does not name is switched off.
  FFont.setBold(AStyle.Bold);
  FFont.setItalic(AStyle.Italic);
  FFont.setUnderline(AStyle.Underline);
  FFont.setStrikeOut(AStyle.StrikeOut);
}

void TQFontTarget::SetColor(TZunColor AColor) {
  if (FColor) *FColor = ColorOf(AColor);
}

void TQFontTarget::SetPitch(TZunFontPitch APitch) {
  // Qt can only ask for fixed pitch; the default pitch lets the family decide,
  // as variable does.
  FFont.setFixedPitch(APitch == TZunFontPitch::fpFixed);
}

QColor TQFontTarget::ColorOf(TZunColor AColor) {
  return QColor(int(AColor & 0xFF), int(AColor >> 8 & 0xFF), int(AColor >> 16 & 0xFF));
}
