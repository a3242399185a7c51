#include "localisation/app_multi_fonts.h"

#include "profile/ini_file.h"

namespace {

const QString kFontIdsSection = QStringLiteral("FontPropertyIDs");

}  // namespace

bool TAppMultiFonts::DoLoadingFonts(TZunIniFile& AIniFile) {
  TZunMultiFonts::DoLoadingFonts(AIniFile);
  for (int i = 0; i < FFontVars.Count(); ++i) {
    FFontVars.SetValue(i, AIniFile.ReadInteger(kFontIdsSection, FFontVars.GetName(i), 0));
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
