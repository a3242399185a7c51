#pragma once

// A pack manager over real pack folders in a temporary program folder, with
// its own small string table and font set, and an injected user's language.

#include <gtest/gtest.h>

#include <memory>

#include "localisation/app_multi_fonts.h"
#include "localisation/app_multi_langs.h"
#include "localisation/multi_language_vars.h"
#include "pack_fixture.h"

// Two packs; the folder names sort in the order the packs are numbered.
inline void WriteEnglishAndChinese(const TempTree& tree) {
  WritePack(tree, "a_en", "English", "1033");
  WritePack(tree, "b_zh", u"简体中文"_qs, "2052");
}

struct TestStrings {
  QString title = QStringLiteral("Quillo");
  QString question = QStringLiteral("Are you sure to clean those temporary files?");
  QString progress = QStringLiteral("Cleaning now, please wait...\r\n%d files are cleaned. [%s]");
  TZunMultiLanguageVars vars;

  TestStrings() {
    vars.Add(&title, QStringLiteral("STR_ApplicationTitle"));
    vars.Add(&question, QStringLiteral("STR_ZKRForm_0"));
    vars.Add(&progress, QStringLiteral("STR_ZKRForm_2"));
  }
};

struct TestFonts {
  qint32 titleBar = 4;
  qint32 warning = 1;
  TZunMultiFontVars vars;
  TAppMultiFonts fonts{vars};

  TestFonts() {
    vars.Add(&titleBar, QStringLiteral("FONT_About_TitleBar"));
    vars.Add(&warning, QStringLiteral("FONT_About_Label_Warning"));
  }
};

class LangsTest : public ::testing::Test {
 protected:
  std::unique_ptr<TAppMultiLangs> MakeManager(const QString& packsPath = QString()) {
    auto manager = std::make_unique<TAppMultiLangs>(QStringLiteral("QuilloStrs.ini"), packsPath,
                                                    tree.Root(), strings.vars, fonts.fonts);
    manager->SetLocalLanguageSource([this] { return userLanguage; });
    return manager;
  }

  // A manager that has listed Langs/.
  std::unique_ptr<TAppMultiLangs> Listed() {
    auto manager = MakeManager();
    EXPECT_TRUE(manager->Parse(QString()));
    return manager;
  }

  TempTree tree;
  TestStrings strings;
  TestFonts fonts;
  qint32 userLanguage = 1033;
};
