/*
 * Feeds the pack manager and the font loader hostile input and checks that each still lists,
 * selects and applies without crashing and without taking values it cannot use. The input covers
 * oversized values, broken UTF-16, random bytes, missing sections, empty files, absurd font
 * numbers and odd folder names. Each string-file case builds its own temporary program tree,
 * writes one pack into Langs, parses it and selects it, so the checks run after a full load. The
 * font case goes on to apply a loaded spec over the base set to show what reaches a control.
 */
#include <gtest/gtest.h>

#include "langs_fixture.h"
#include "localisation/app_fonts.h"

namespace {

// A BOM, then lone and reversed surrogates and a half code unit at the end.
constexpr char kInvalidUtf16[] = "\xFF\xFE[\0S\0\x00\xD8]\0\x00\xDC\x00\xD8\r\0\n\0=\0\x01";

// The built-in text of the question string; after any hostile load it must still read this, which
// shows no text from the pack was taken.
const QString kQuestion = QStringLiteral("Are you sure to clean those temporary files?");

}  // namespace

// Whatever a pack holds, loading it neither crashes nor takes what it cannot
// use: ids keep their texts, names fall back to the folder, ids to -1.
TEST_F(LangsTest, HostileStringFilesLeaveTheDefaults) {
  // 10 * 1024 * 1024 characters, used both as the pack name and as a string value.
  const QString huge(10 * 1024 * 1024, u'x');
  QByteArray garbage(64 * 1024, '\0');
  // Bytes from a fixed formula (i = 0 gives 13, i = 1 gives 252), so every run feeds the same
  // bytes and a failure reproduces.
  for (int i = 0; i < garbage.size(); ++i) garbage[i] = char((i * 7919 + 13) % 256);
  const struct {
    const char* name;
    QByteArray bytes;
  } cases[] = {
      {"10 MB values",
       Utf16LeWithBom(IniText({"[_Description_]", "LanguageName=" + huge, "LanguageID=1033",
                               "[StringRes]", "STR_ZKRForm_0=" + huge}))},
      {"invalid UTF-16", QByteArray(kInvalidUtf16, sizeof kInvalidUtf16 - 1)},
      {"binary garbage", garbage},
      {"no sections", Utf16LeWithBom("LanguageName=Orphan\r\nSTR_ZKRForm_0=Orphan\r\n")},
      {"empty file", QByteArray()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh tree per case, so no pack from an earlier case is listed.
    TempTree program;
    program.Write("Langs/pack/QuilloStrs.ini", c.bytes);
    TestStrings texts;
    TAppMultiLangs manager("QuilloStrs.ini", "", program.Root(), texts.vars, fonts.fonts);
    ASSERT_TRUE(manager.Parse(""));
    // The folder is listed because it holds a file with the string-file name, whatever that file
    // contains.
    ASSERT_EQ(manager.Count(), 1);
    manager.SetIndex(0);
    EXPECT_EQ(manager.Index(), 0);
    EXPECT_EQ(texts.question, kQuestion);
    EXPECT_EQ(manager.GetLanguageName(0), "pack");
    // This case carries a well-formed LanguageID=1033, so its id is left unchecked; its name still
    // falls back to the folder.
    if (QByteArray(c.name) != "10 MB values") {
      EXPECT_EQ(manager.GetLanguageID(0), -1);
    }
  }
}

TEST_F(LangsTest, HostileFontFilesLoadWithoutHarm) {
  const QString commas(10000, u',');
  QString manyFields;
  for (int i = 0; i < 500000; ++i) manyFields += QStringLiteral("a,");
  WritePack(tree, "pack", "Pack", "1033");
  WriteFontFile(tree, "pack",
                {"[_Fonts_]", "1=" + commas, "2=" + manyFields,
                 "3=" + QString(10 * 1024 * 1024, u'|') + "Arial,9", "99999999999=Overflow,1",
                 "4=Huge,2147483647", "[FontPropertyIDs]", "FONT_About_TitleBar=1",
                 "FONT_About_Label_Warning=banana"});
  auto manager = Listed();
  manager->SetIndex(0);
  // Four fonts come out of the five numbered lines; ids 1 to 3 are checked below, however long or
  // split their specs are.
  ASSERT_EQ(fonts.fonts.Count(), 4);
  EXPECT_EQ(fonts.fonts.FindByID(1)->Flags(), 0u);
  EXPECT_EQ(fonts.fonts.FindByID(2)->Name(), "a");
  EXPECT_EQ(fonts.fonts.FindByID(3)->Size(), 9);
  EXPECT_EQ(fonts.titleBar, 1);
  // "banana" is not a number, so the warning id reads 0, the value that leaves a control's font
  // alone.
  EXPECT_EQ(fonts.warning, 0);
  // A spec of nothing but separators adds nothing to the base spec.
  TRecordingFontTarget font;
  // The base spec's calls come first and the pack spec's would follow before resume; here the pack
  // part is empty.
  ApplyFontOfVariable(font, fonts.titleBar, fonts.fonts, BaseFonts, fonts.vars);
  EXPECT_EQ(font.calls, (QStringList{"suspend", "name=Tahoma", "size=12", "style=B", "color=ffffff",
                                     "charset=0", "orientation=0", "resume"}));
}

TEST_F(LangsTest, HostileFolderNames) {
  // A semicolon, brackets and an equals sign in a folder name must not upset listing or the
  // reading of the pack inside.
  WritePack(tree, "semi;colon [x]=y", "Odd", "1033");
  // A folder name holding a byte that is not valid UTF-8; ASSERT_GE lets this pack be either
  // listed or skipped.
  tree.Write("Langs/bad_name_\xff/QuilloStrs.ini",
             Utf16LeWithBom(IniText({"[_Description_]", "LanguageID=2052"})));
  auto manager = Listed();
  ASSERT_GE(manager->Count(), 1);
  manager->SetCurrentLanguageID(1033);
  EXPECT_EQ(manager->CurrentLanguageName(), "Odd");
}
