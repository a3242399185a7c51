#pragma once

#include <QString>

#include "localisation/multi_language_vars.h"

// The application's texts: one variable per string id, holding its built-in
// text until a language pack replaces it. Windows read them; only loading a
// pack writes them.
#define STR_ROW(id, text) extern QString id;
#include "localisation/string_table_rows.inc"
#undef STR_ROW

inline constexpr int kAppStringCount = 0
#define STR_ROW(id, text) +1
#include "localisation/string_table_rows.inc"
#undef STR_ROW
    ;

// The text for a count: the singular form ("..._One") for exactly one, else
// the plural one.
inline const QString& ForCount(qint64 count, const QString& many, const QString& one) {
  return count == 1 ? one : many;
}

// The title of the upgrade question; no pack translates it.
extern QString STR_Upgrade;

// Every string id, enrolled in table order.
extern TZunMultiLanguageVars AppStringVars;
