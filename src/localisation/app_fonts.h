#pragma once

#include <QString>
#include <QtGlobal>

#include "localisation/app_multi_fonts.h"

// The font ids: one variable per font-carrying control, holding the number of
// the spec it uses.
#define FONT_ROW(id, number) extern qint32 id;
#include "localisation/font_id_rows.inc"
#undef FONT_ROW

inline constexpr int kAppFontIdCount = 0
#define FONT_ROW(id, number) +1
#include "localisation/font_id_rows.inc"
#undef FONT_ROW
    ;

// The font ids, enrolled in table order.
extern TZunMultiFontVars AppFontVars;
// The current pack's font set; empty until a font file loads.
extern TAppMultiFonts AppFonts;
// The built-in base set, numbers 1 to 15.
extern TZunMultiFonts BaseFonts;

// Loads a pack folder's "QuilloFonts.ini" into a font set. False, with
// nothing changed, when the pack has no font file.
bool LoadPackFonts(TAppMultiFonts& AFonts, const QString& APackFolder);
bool LoadAppFonts(const QString& APackFolder);

// Applies a control's font id: its base spec first, then the pack's spec of
// the id's current number on top. Nothing when the id holds 0 or the pack set
// has no spec of that number.
void ApplyFontOfVariable(TZunFontTarget& ioFont, const qint32& AFontVariable,
                         const TZunMultiFonts& APackFonts, const TZunMultiFonts& ABaseFonts,
                         const TZunMultiFontVars& AFontVars);
void ApplyAppFont(TZunFontTarget& ioFont, const qint32& AFontVariable);
