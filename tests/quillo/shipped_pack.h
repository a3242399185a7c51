#pragma once

// One of the shipped language packs loaded into the program's strings for a
// test; the built-in texts come back when it goes.

#include <gtest/gtest.h>

#include <QStringList>

#include "localisation/app_multi_fonts.h"
#include "localisation/app_multi_langs.h"
#include "localisation/multi_font_vars.h"
#include "localisation/string_table.h"

class ShippedPack {
 public:
  explicit ShippedPack(qint32 languageId)
      : fonts_(fontVars_),
        packs_("QuilloStrs.ini", QStringLiteral(QUILLO_LANGS_SOURCE_DIR), "/nonexistent/", AppStringVars, fonts_) {
    for (int i = 0; i < AppStringVars.Count(); ++i) saved_ << AppStringVars.GetValue(i);
    loaded_ = packs_.Parse("") && packs_.LoadLanguageAt(packs_.IndexOfLanguageID(languageId));
  }
  ~ShippedPack() {
    for (int i = 0; i < saved_.size(); ++i) AppStringVars.SetValue(i, saved_[i]);
  }
  ShippedPack(const ShippedPack&) = delete;
  ShippedPack& operator=(const ShippedPack&) = delete;

  bool Loaded() const { return loaded_; }

 private:
  QStringList saved_;
  TZunMultiFontVars fontVars_;
  TAppMultiFonts fonts_;
  TAppMultiLangs packs_;
  bool loaded_ = false;
};
