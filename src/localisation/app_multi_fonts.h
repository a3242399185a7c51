#pragma once

#include "localisation/multi_font_vars.h"
#include "localisation/multi_fonts.h"

// The program's font set: besides the specs it reads and writes the section
// "FontPropertyIDs", which tells which spec number each font id uses.
class TAppMultiFonts : public TZunMultiFonts {
 public:
  explicit TAppMultiFonts(TZunMultiFontVars& AFontVars) : FFontVars(AFontVars) {}

 protected:
  // Sets every enrolled font id from the file; a missing id becomes 0, which
  // leaves its control's font alone.
  bool DoLoadingFonts(TZunIniFile& AIniFile) override;
  bool DoSavingFonts(TZunIniFile& AIniFile) override;

 private:
  TZunMultiFontVars& FFontVars;
};
