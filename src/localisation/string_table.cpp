#include "localisation/string_table.h"

// Defined before AppStringVars in this file, so they hold their texts when it
// enrols them.
#define STR_ROW(id, text) QString id = QStringLiteral(text);
#include "localisation/string_table_rows.inc"
#undef STR_ROW

QString STR_Upgrade = QStringLiteral("Upgrade");

namespace {

TZunMultiLanguageVars EnrolStrings() {
  TZunMultiLanguageVars vars;
#define STR_ROW(id, text) vars.Add(&id, QStringLiteral(#id));
#include "localisation/string_table_rows.inc"
#undef STR_ROW
  return vars;
}

}  // namespace

TZunMultiLanguageVars AppStringVars = EnrolStrings();
