/*
 * Checks the global string table and its round trip through a pack file. The table enrols 154 ids
 * once each in table order. Save keeps a pack file's description and existing keys and adds the
 * rest in table order, SaveToFile writes a fresh file, and escapes survive a save and a reload.
 * Tests that change the global strings hold a StringTableGuard, and KeysOfSection reads the saved
 * bytes directly, so key order is checked without the ini reader.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "langs_fixture.h"
#include "localisation/string_table.h"
#include "profile/ini_file.h"
#include "string_table_guard.h"

namespace {

// The keys of one section of a UTF-16 LE file, in file order.
QStringList KeysOfSection(const QByteArray& bytes, const QString& section) {
  // Skips the 2-byte BOM and decodes whole UTF-16 code units; the halving drops an odd trailing
  // byte.
  EXPECT_TRUE(bytes.startsWith("\xFF\xFE"));
  const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2),
                                          (bytes.size() - 2) / 2);
  QStringList keys;
  bool inside = false;
  // Any line starting with [ opens a section, but only an exact, case-sensitive header match turns
  // collecting on; each key is taken up to the first =.
  for (const QString& line : text.split(QStringLiteral("\r\n"))) {
    if (line.startsWith(u'[')) {
      inside = line == u'[' + section + u']';
    } else if (inside && line.contains(u'=')) {
      keys << line.section(u'=', 0, 0);
    }
  }
  return keys;
}

}  // namespace

TEST(StringTable, EnrolsEveryIdOnceInTableOrder) {
  ASSERT_EQ(kAppStringCount, 154);
  ASSERT_EQ(AppStringVars.Count(), 154);
  QSet<QString> names;
  for (int i = 0; i < AppStringVars.Count(); ++i) names.insert(AppStringVars.GetName(i));
  EXPECT_EQ(names.size(), 154);
  EXPECT_EQ(AppStringVars.GetName(0), "STR_Others_Advs_Hint");
  EXPECT_EQ(AppStringVars.GetName(22), "STR_Main_HelpMenu_HelpFile");
  EXPECT_EQ(AppStringVars.GetName(132), "STR_ZKRExtSettingForm_ExistFile");
  // STR_Upgrade has a built-in text yet is not enrolled, so it lies outside the table that packs
  // load and save.
  EXPECT_FALSE(names.contains("STR_Upgrade"));
  EXPECT_EQ(STR_Upgrade, "Upgrade");
  EXPECT_EQ(STR_ZKR_ScanTypes4, "Windows Prefetch Files ");
  EXPECT_EQ(STR_Finished, u"完成"_qs);
  EXPECT_EQ(STR_ZKRForm_4, "%d files are scanned out. [%s]\r\nScanning: %s");
}

TEST_F(LangsTest, SaveAfterEnglishWritesEveryKeyInTableOrder) {
  StringTableGuard guard;
  const QStringList description = {"[_Description_]", "; hand-written note", "LanguageName=English",
                                   "LanguageID=1033", "Translator=Nobody"};
  WriteStringFile(tree, "English",
                  description + QStringList{"[StringRes]", "STR_Yes=Yes!", "STR_Extra=kept"});
  WritePack(tree, "Zh", u"简体中文"_qs, "2052");
  TAppMultiLangs manager("QuilloStrs.ini", "", tree.Root(), AppStringVars, fonts.fonts);
  // The locale says Chinese, so picking English by id shows that the id wins.
  manager.SetLocalLanguageSource([] { return 2052; });
  ASSERT_TRUE(manager.Parse(""));
  manager.SetCurrentLanguageID(1033);
  ASSERT_EQ(manager.Index(), 0);
  ASSERT_TRUE(manager.Save());

  const QByteArray bytes = tree.Read("Langs/English/QuilloStrs.ini");
  QStringList expected;
  for (int i = 0; i < AppStringVars.Count(); ++i) expected << AppStringVars.GetName(i);
  QStringList keys = KeysOfSection(bytes, "StringRes");
  // The two keys the file already had keep their places.
  EXPECT_EQ(keys.takeFirst(), "STR_Yes");
  EXPECT_EQ(keys.takeFirst(), "STR_Extra");
  // STR_Yes was already taken, so the remaining keys are all other ids in table order; STR_Extra
  // is not among them.
  expected.removeOne("STR_Yes");
  EXPECT_EQ(keys, expected);
  // The description section, with its comment and unknown Translator line, is kept byte for byte
  // at the start of the file.
  EXPECT_TRUE(bytes.startsWith(Utf16LeWithBom(IniText(description))));

  // Into a fresh file every key lands in table order.
  const QString fresh = tree.Path("fresh.ini");
  // The unknown key from the pack file does not carry over into a fresh file, which holds exactly
  // the 154 enrolled keys.
  ASSERT_TRUE(manager.SaveToFile(fresh));
  TZunIniFile reread(fresh);
  EXPECT_EQ(reread.ReadSection("StringRes").size(), 154);
  QStringList all;
  for (int i = 0; i < AppStringVars.Count(); ++i) all << AppStringVars.GetName(i);
  EXPECT_EQ(reread.ReadSection("StringRes"), all);
}

// Every escape case survives a save and a load; lone CR and LF come back as
// CR LF, blanks and quotes at the edges are kept.
TEST_F(LangsTest, SaveAndLoadRoundTripTheEscapeCases) {
  StringTableGuard guard;
  WritePack(tree, "English", "English", "1033");
  TAppMultiLangs manager("QuilloStrs.ini", "", tree.Root(), AppStringVars, fonts.fonts);
  ASSERT_TRUE(manager.Parse(""));
  manager.SetIndex(0);

  // The fourth case passes length 10 so the string keeps its NUL: tab, backspace, vertical tab,
  // form feed, NUL, space, "end" and a backslash.
  const struct {
    QString* variable;
    QString text;
    // A null value means the text must come back unchanged.
    QString back;
  } cases[] = {
      {&STR_ZKRForm_2, u"Cleaning now, please wait...\r\n%d files are cleaned. [%s]"_qs, {}},
      {&STR_ZKRForm_0, u"C:\\new\\table"_qs, {}},
      {&STR_ZKRForm_1, u"one\rtwo\nthree"_qs, u"one\r\ntwo\r\nthree"_qs},
      {&STR_ZKRForm_3, QString::fromUtf16(u"\t\b\v\f\0 end\\", 10), {}},
      {&STR_ZKR_ScanTypes4, u"Windows Prefetch Files "_qs, {}},
      {&STR_Yes, u"  \"Yes\"  "_qs, {}},
      {&STR_No, u"'No'"_qs, {}},
      {&STR_About_Label_Warning, QString(), {}},
      {&STR_Finished, u"完成 😀"_qs, {}},
  };
  // Set, save, overwrite, reload: the values read back can only come from the file.
  for (const auto& c : cases) *c.variable = c.text;
  ASSERT_TRUE(manager.Save());
  for (const auto& c : cases) *c.variable = "overwritten";
  ASSERT_TRUE(manager.LoadLanguageAt(0));
  for (const auto& c : cases)
    EXPECT_EQ(*c.variable, c.back.isNull() ? c.text : c.back) << c.text.toStdString();

  // Hand-written single backslashes read as escapes where they are escapes.
  WriteStringFile(
      tree, "English",
      {"[_Description_]", "LanguageID=1033", "[StringRes]", "STR_ZKRForm_0=C:\\temp\\new\\data\\",
       "STR_ZKRForm_2=Cleaning now, please wait...\\n%d files are cleaned. [%s]"});
  // In the file, \t and \n are escapes, read as a tab and as CR LF, while \d and the trailing
  // backslash stay literal.
  ASSERT_TRUE(manager.LoadLanguageAt(0));
  EXPECT_EQ(STR_ZKRForm_0, u"C:\temp\r\new\\data\\"_qs);
  EXPECT_EQ(STR_ZKRForm_2, u"Cleaning now, please wait...\r\n%d files are cleaned. [%s]"_qs);
  // Saving writes the CR LF back as a backslash and n.
  ASSERT_TRUE(manager.Save());
  EXPECT_EQ(TZunIniFile(tree.Path("Langs/English/QuilloStrs.ini"))
                .ReadString("StringRes", "STR_ZKRForm_2", ""),
            u"Cleaning now, please wait...\\n%d files are cleaned. [%s]"_qs);
}

TEST_F(LangsTest, SaveReportsAFileThatCannotBeWritten) {
  StringTableGuard guard;
  WritePack(tree, "English", "English", "1033");
  TAppMultiLangs manager("QuilloStrs.ini", "", tree.Root(), AppStringVars, fonts.fonts);
  ASSERT_TRUE(manager.Parse(""));
  manager.SetIndex(0);
  // An unwritable path makes SaveToFile return false.
  EXPECT_FALSE(manager.SaveToFile(tree.Path("no/such/folder/x.ini")));
}
