#include "localisation/string_table.h"

#include "util/format_size.h"

// Defined before AppStringVars in this file, so they hold their texts when it
// enrols them.
#define STR_ROW(id, text) QString id = QStringLiteral(text);
#include "localisation/string_table_rows.inc"
#undef STR_ROW

QString STR_Upgrade = QStringLiteral("Upgrade");

namespace {

// Sizes below a kilobyte follow the loaded pack from the first call on.
const bool kByteUnitsFollowThePack = (SetByteUnitFormats(&STR_Size_Bytes, &STR_Size_Byte), true);

}  // namespace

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
