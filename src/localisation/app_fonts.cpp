#include "localisation/app_fonts.h"

#include "util/path_utils.h"

// Constant-initialised, so they hold their numbers before any enrolment runs.
#define FONT_ROW(id, number) qint32 id = number;
#include "localisation/font_id_rows.inc"
#undef FONT_ROW

namespace {

TZunMultiFontVars EnrolFontIds() {
  TZunMultiFontVars vars;
#define FONT_ROW(id, number) vars.Add(&id, QStringLiteral(#id));
#include "localisation/font_id_rows.inc"
#undef FONT_ROW
  return vars;
}

void FillBaseSet(TZunMultiFonts& fonts) {
#define BASE_FONT_ROW(number, spec) fonts.SetFontSpec(number, QStringLiteral(spec));
#include "localisation/base_font_rows.inc"
#undef BASE_FONT_ROW
}

}  // namespace

// Initialised in this order: the ids, the registry that enrols them, the pack
// set that reads them, the base set.
TZunMultiFontVars AppFontVars = EnrolFontIds();
TAppMultiFonts AppFonts(AppFontVars);
TZunMultiFonts BaseFonts;

namespace {
[[maybe_unused]] const bool kBaseFontsFilled = (FillBaseSet(BaseFonts), true);
}  // namespace

bool LoadPackFonts(TAppMultiFonts& AFonts, const QString& APackFolder) {
  // Without a pack folder the name alone would be looked up in whatever the
  // current folder is.
  if (APackFolder.isEmpty()) return false;
  return AFonts.LoadFromIni(IncludeBackslash(APackFolder) + QStringLiteral("QuilloFonts.ini"));
}

bool LoadAppFonts(const QString& APackFolder) {
  return LoadPackFonts(AppFonts, APackFolder);
}

void ApplyFontOfVariable(TZunFontTarget& ioFont, const qint32& AFontVariable,
                         const TZunMultiFonts& APackFonts, const TZunMultiFonts& ABaseFonts,
                         const TZunMultiFontVars& AFontVars) {
  if (AFontVariable == 0) return;
  const TZunFontProperty* base = ABaseFonts.FindByID(AFontVars.GetDefaultValue(&AFontVariable));
  APackFonts.ChangeFontOfID(ioFont, AFontVariable, base);
}

void ApplyAppFont(TZunFontTarget& ioFont, const qint32& AFontVariable) {
  ApplyFontOfVariable(ioFont, AFontVariable, AppFonts, BaseFonts, AppFontVars);
}
