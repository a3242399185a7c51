#include "localisation/app_multi_fonts.h"

#include "localisation/section_values.h"
#include "profile/ini_file.h"
#include "profile/ini_syntax.h"

namespace {

const QString kFontIdsSection = QStringLiteral("FontPropertyIDs");

}  // namespace

bool TAppMultiFonts::DoLoadingFonts(TZunIniFile& AIniFile) {
  TZunMultiFonts::DoLoadingFonts(AIniFile);
  const TSectionValues ids(AIniFile, kFontIdsSection);
  for (int i = 0; i < FFontVars.Count(); ++i) {
    const std::optional<QString> id = ids.Find(FFontVars.GetName(i));
    FFontVars.SetValue(i, id ? ParseIniInteger(*id).value_or(0) : 0);
  }
  return true;
}

bool TAppMultiFonts::DoSavingFonts(TZunIniFile& AIniFile) {
  TZunMultiFonts::DoSavingFonts(AIniFile);
  bool written = true;
  for (int i = 0; i < FFontVars.Count(); ++i) {
    written = AIniFile.WriteInteger(kFontIdsSection, FFontVars.GetName(i), FFontVars.GetValue(i)) &&
              written;
  }
  return written;
}
