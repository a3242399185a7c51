/*
 * Applies the pack's font for AFontId to a copy's font and colour, and returns that copy.
 */
#include "quillo/common/ui_font.h"

#include "localisation/app_fonts.h"
#include "widgets/text/qfont_target.h"

TZunFont WithAppFont(TZunFont AFont, const qint32& AFontId) {
  TQFontTarget target(AFont.Font, &AFont.Color);
  ApplyAppFont(target, AFontId);
  return AFont;
}
