/*
 * Tests how a pack's font file becomes the program's font set. LoadPackFonts and LoadFromIni read
 * the numbered specs of [_Fonts_] and the named ids of [FontPropertyIDs]. ApplyFontOfVariable lays
 * a pack spec over a base spec, ChangeFontOfIndex applies one entry by position, and SaveToIni
 * writes both sections back. The checks run against the fixture's pack "zh", whose font ids land
 * in fonts.titleBar and fonts.warning. A last test covers the built-in id table and base set, and
 * shows that nothing is applied before a font file loads.
 */
#include <gtest/gtest.h>

#include "langs_fixture.h"
#include "localisation/app_fonts.h"
#include "profile/ini_file.h"

namespace {

// Non-numeric and negative keys are dropped; the three lines that read as number 7 leave two
// entries numbered 7, and lookups find the first line's spec.
const QStringList kSimSunFile = {"[_Fonts_]",
                                 "4=SimSun,12,1,16777215,134",
                                 "x=Ignored,1",
                                 "-2=Ignored,2",
                                 "7=Second,7",
                                 "7=Duplicate key,8",
                                 "0x7=Same number again,9",
                                 "[FontPropertyIDs]",
                                 "FONT_About_TitleBar=4"};

// The pack's font set and ids from a font file of the fixture's pack "zh".
class FontsTest : public LangsTest {
 protected:
  // Writes the lines as the zh pack's font file, then loads that folder into the fixture's font
  // set and returns LoadPackFonts' result.
  bool LoadZh(const QStringList& lines) {
    WriteFontFile(tree, "zh", lines);
    return LoadPackFonts(fonts.fonts, tree.Path("Langs/zh"));
  }
  // Applies the font bound to the given id through a recording target and returns the calls, with
  // suspend and resume included when anything is applied.
  QStringList Applied(const qint32& variable) {
    TRecordingFontTarget font;
    ApplyFontOfVariable(font, variable, fonts.fonts, BaseFonts, fonts.vars);
    return font.calls;
  }
};

}  // namespace

TEST_F(FontsTest, LoadingReplacesTheSetAndSetsEveryFontId) {
  // Set beforehand to show that loading discards the old set rather than merging into it (id 1 is
  // gone below).
  fonts.fonts.SetFontSpec(1, "Old,1");
  ASSERT_TRUE(LoadZh(kSimSunFile));
  ASSERT_EQ(fonts.fonts.Count(), 3);
  EXPECT_EQ(fonts.fonts.IDAt(0), 4);
  EXPECT_EQ(fonts.fonts.IDAt(1), 7);
  EXPECT_EQ(fonts.fonts.IDAt(2), 7);
  EXPECT_EQ(fonts.fonts.FindByID(7)->Name(), "Second");  // the first of a number
  EXPECT_EQ(fonts.fonts.FindByID(1), nullptr);
  EXPECT_EQ(fonts.titleBar, 4);
  EXPECT_EQ(fonts.warning, 0);  // missing from the file
}

TEST_F(FontsTest, APackSpecGoesOnTopOfTheBaseSpec) {
  ASSERT_TRUE(LoadZh(kSimSunFile));
  // SimSun 12-point bold white in GB2312; the orientation comes from base 4.
  EXPECT_EQ(Applied(fonts.titleBar),
            (QStringList{"suspend", "name=Tahoma", "size=12", "style=B", "color=ffffff",
                         "charset=0", "orientation=0", "name=SimSun", "size=12", "style=B",
                         "color=ffffff", "charset=134", "resume"}));
  // An id the file leaves out holds 0: that control keeps its font.
  EXPECT_EQ(Applied(fonts.warning), QStringList());
}

TEST_F(FontsTest, ANumberThePackDoesNotDefineChangesNothing) {
  ASSERT_TRUE(LoadZh({"[_Fonts_]", "4=SimSun,12", "[FontPropertyIDs]", "FONT_About_TitleBar=5",
                      "FONT_About_Label_Warning=4"}));
  // Id 5 is in the base set but not in the pack, so nothing is applied, not even the base spec.
  EXPECT_EQ(Applied(fonts.titleBar), QStringList());
  // A number the base set lacks: only the pack's spec.
  qint32 unenrolled = 4;
  // A two-field pack spec gives only name and size calls; absent fields make no calls.
  EXPECT_EQ(Applied(unenrolled), (QStringList{"suspend", "name=SimSun", "size=12", "resume"}));
}

TEST_F(FontsTest, AMissingFontFileChangesNothing) {
  ASSERT_TRUE(LoadZh(kSimSunFile));
  EXPECT_FALSE(LoadPackFonts(fonts.fonts, tree.Path("Langs/none")));
  // An empty path fails the same way as a missing folder.
  EXPECT_FALSE(LoadPackFonts(fonts.fonts, QString()));
  EXPECT_EQ(fonts.fonts.Count(), 3);
  EXPECT_EQ(fonts.titleBar, 4);
}

TEST_F(FontsTest, ChangeFontOfIndexAndCallbacks) {
  ASSERT_TRUE(LoadZh(kSimSunFile));
  TRecordingFontTarget font;
  // Indices count entries in set order: 1 is the "Second" spec, and 3 is past the three entries
  // and records nothing; no suspend or resume is recorded.
  fonts.fonts.ChangeFontOfIndex(font, 1, nullptr);
  fonts.fonts.ChangeFontOfIndex(font, 3, nullptr);
  EXPECT_EQ(font.calls, (QStringList{"name=Second", "size=7"}));

  int raised = 0;
  WriteFontFile(tree, "zh", kSimSunFile);
  // The program's set reads its ids whatever the callback says.
  EXPECT_TRUE(fonts.fonts.LoadFromIni(tree.Path("Langs/zh/QuilloFonts.ini"), [&](TZunIniFile&) {
    ++raised;
    return false;
  }));
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(fonts.titleBar, 4);
  // A plain set has no font ids, so the callback's false becomes the result, yet the three specs
  // are loaded all the same.
  TZunMultiFonts plain;
  EXPECT_FALSE(
      plain.LoadFromIni(tree.Path("Langs/zh/QuilloFonts.ini"), [](TZunIniFile&) { return false; }));
  EXPECT_EQ(plain.Count(), 3);
}

TEST_F(FontsTest, SavingWritesSpecsAndIds) {
  ASSERT_TRUE(LoadZh(kSimSunFile));
  const QString file = tree.Path("saved.ini");
  ASSERT_TRUE(fonts.fonts.SaveToIni(file));
  TZunIniFile saved(file);
  // Only one key 7 is written, although the set holds two entries numbered 7.
  EXPECT_EQ(saved.ReadSection("_Fonts_"), (QStringList{"4", "7"}));
  EXPECT_EQ(saved.ReadString("_Fonts_", "4", ""), "SimSun,12,1,16777215,134");
  EXPECT_EQ(saved.ReadString("_Fonts_", "7", ""), "Second,7");  // the spec lookups find
  // Every font id is written, including the unset warning id as 0.
  EXPECT_EQ(saved.ReadString("FontPropertyIDs", "FONT_About_Label_Warning", ""), "0");
  TestFonts other;
  // Loading the saved file into a second font table shows that both sections round-trip.
  ASSERT_TRUE(other.fonts.LoadFromIni(file));
  EXPECT_EQ(other.titleBar, 4);
  EXPECT_EQ(other.fonts.FindByID(4)->Charset(), 134);
  EXPECT_FALSE(fonts.fonts.SaveToIni(tree.Path("no/such/folder/f.ini")));
}

TEST(AppFonts, BuiltInTablesAndNoChangeBeforeAFontFile) {
  ASSERT_EQ(AppFontVars.Count(), kAppFontIdCount);
  EXPECT_EQ(kAppFontIdCount, 16);
  EXPECT_EQ(AppFontVars.GetName(2), "FONT_About_TitleBar");
  EXPECT_EQ(AppFontVars.GetDefaultValue(&FONT_About_TitleBar), 4);
  EXPECT_EQ(AppFontVars.GetDefaultValue(&FONT_FCSettingForm), 1);
  qint32 stranger = 3;
  // An address not enrolled in the table gets default 0.
  EXPECT_EQ(AppFontVars.GetDefaultValue(&stranger), 0);
  // The base specs are numbered 1 to 15 in order, one fewer than the 16 enrolled ids.
  ASSERT_EQ(BaseFonts.Count(), 15);
  for (int i = 0; i < 15; ++i) EXPECT_EQ(BaseFonts.IDAt(i), i + 1);
  EXPECT_EQ(BaseFonts.FindByID(6)->FormatString(), BaseFonts.FindByID(4)->FormatString());
  EXPECT_EQ(BaseFonts.FindByID(15)->Flags(), 15u);
  EXPECT_EQ(BaseFonts.FindByID(11)->Color(), 0xFF0000u);

  // The program's set stays empty until a font file loads, so applying an app font records no
  // calls.
  ASSERT_EQ(AppFonts.Count(), 0);
  TRecordingFontTarget font;
  ApplyAppFont(font, FONT_About_TitleBar);
  EXPECT_EQ(font.calls, QStringList());
}
