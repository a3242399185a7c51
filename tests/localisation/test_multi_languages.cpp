/*
 * Tests the pack manager. Parse lists each direct, non-hidden subfolder of the packs folder that
 * holds the string file, and reads its name and id from [_Description_] with fallbacks. SetIndex,
 * SetCurrentLanguageID, SetCurrentLanguageName and LoadLanguageAt pick a pack, load its strings
 * and signal a change. A choice falls back from the wanted pack to the user's language, then to
 * English or the first pack, and listing leaves no pack current until one is picked. The fixture's
 * userLanguage or SetLocalLanguageSource supplies the user's language, and WritePack and
 * WriteStringFile build packs in a temporary tree.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <vector>

#include "langs_fixture.h"
#include "profile/ini_file.h"

TEST_F(LangsTest, ParseListsPacksWithTheirNamesAndIds) {
  const struct {
    QString folder;
    QStringList lines;  // empty: a folder without string file
    QString name;
    qint32 id;
  } packs[] = {
      {"a_plain", {"[_Description_]", "LanguageName=English", "LanguageID=1033"}, "English", 1033},
      {"b_chinese",
       {"[_Description_]", u"LanguageName=简体中文"_qs, "LanguageID=2052"},
       u"简体中文"_qs,
       2052},
      {"c_nodesc", {"[StringRes]", "STR_ZKRForm_0=x"}, "c_nodesc", -1},
      {"d_emptyname", {"[_description_]", "languagename=", "languageid=abc"}, "d_emptyname", -1},
      {"e_hexid", {"[_Description_]", "LanguageID=$409"}, "e_hexid", 1033},
      {"f_escapes", {"[_Description_]", "LanguageName=A\\tB", "LanguageID=-5"}, "A\\tB", -5},
  };
  // A missing or empty name gives the folder name, and a missing or non-numeric id gives -1.
  // Section and key names match in any case, "$409" reads as hex 0x409 = 1033, and a backslash in
  // a name is kept as written.
  for (const auto& pack : packs) WriteStringFile(tree, pack.folder, pack.lines);
  // A folder holding only a font file is not a pack.
  tree.Write("Langs/g_nostrings/QuilloFonts.ini", "[_Fonts_]\r\n");
  // Hidden and nested folders with valid packs, and a directory carrying the string-file name, are
  // all left out, which leaves six packs.
  WritePack(tree, ".hidden", "Hidden", "1031");
  WritePack(tree, "h_outer/nested", "Nested", "1031");
  QDir().mkpath(tree.Path("Langs/i_dir_named_like_file/QuilloStrs.ini"));

  auto manager = Listed();
  ASSERT_EQ(manager->Count(), 6);
  // Listing picks nothing.
  EXPECT_EQ(manager->Index(), -1);
  // The path ends with a separator, and the pack paths below take the same form.
  EXPECT_EQ(manager->MultiLanguagePath(), tree.Path("Langs/"));
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(packs[i].folder.toStdString());
    EXPECT_EQ(manager->GetLanguageName(i), packs[i].name);
    EXPECT_EQ(manager->GetLanguageID(i), packs[i].id);
    EXPECT_EQ(manager->GetLanguagePath(i), tree.Path("Langs/" + packs[i].folder + "/"));
    EXPECT_EQ(manager->GetStringResFile(i),
              tree.Path("Langs/" + packs[i].folder + "/QuilloStrs.ini"));
  }
  // Out-of-range indices give empty strings; with no current pack the current path is empty and
  // the id is -1.
  EXPECT_EQ(manager->GetLanguageName(6), QString());
  EXPECT_EQ(manager->GetLanguagePath(-1), QString());
  EXPECT_EQ(manager->CurrentLanguagePath(), QString());
  EXPECT_EQ(manager->CurrentLanguageID(), -1);
}

TEST_F(LangsTest, ParseOfAMissingFolderKeepsTheEarlierList) {
  WriteEnglishAndChinese(tree);
  auto manager = Listed();
  manager->SetIndex(1);
  // A failed parse leaves both the list and the current index as they were.
  EXPECT_FALSE(manager->Parse("NoSuchFolder"));
  EXPECT_EQ(manager->Count(), 2);
  EXPECT_EQ(manager->Index(), 1);
  // Parsing again leads back to no current pack.
  EXPECT_TRUE(manager->Parse(tree.Path("Langs")));
  EXPECT_EQ(manager->Index(), -1);
}

TEST_F(LangsTest, MultiLanguagePathTakesAbsoluteAndProgramRelativeFolders) {
  WritePack(tree, "en", "English", "1033");
  tree.Write("Other/Packs/de/QuilloStrs.ini",
             Utf16LeWithBom(IniText({"[_Description_]", "LanguageName=Deutsch"})));
  auto manager = MakeManager();
  // A trailing separator is added, and setting the path lists its packs at once, without a Parse
  // call.
  manager->SetMultiLanguagePath(tree.Path("Other/Packs"));  // no trailing separator
  EXPECT_EQ(manager->MultiLanguagePath(), tree.Path("Other/Packs/"));
  ASSERT_EQ(manager->Count(), 1);
  EXPECT_EQ(manager->GetLanguageName(0), "Deutsch");
  // A relative path is taken from the program root.
  manager->SetMultiLanguagePath("Langs");
  EXPECT_EQ(manager->MultiLanguagePath(), tree.Path("Langs/"));
  ASSERT_EQ(manager->Count(), 1);
  EXPECT_EQ(manager->GetLanguageName(0), "English");
}

TEST_F(LangsTest, ChoosingByLanguageId) {
  const struct {
    const char* name;
    std::vector<qint32> ids;
    qint32 wanted;
    qint32 user;
    int expected;
  } cases[] = {
      {"configured pack wins over the locale", {1033, 2052}, 2052, 1033, 1},
      {"unknown id: the user's language", {1033, 2052}, 3082, 2052, 1},
      {"unknown id, unknown locale: the first pack", {1033, 2052}, 3082, 1031, 0},
      // Packs are listed by folder name: German (1031) before English.
      {"unknown id, unknown locale: English where shipped", {1031, 1033, 2052}, 1036, 1036, 1},
      {"unknown id, unknown locale, no English: the first pack", {1031, 2052}, 1036, 1036, 0},
      {"unknown id, German locale: German, not English", {1031, 1033}, 1036, 1031, 0},
      {"id 0 and the user's pack is the first: nothing", {1033, 2052}, 0, 1033, -1},
      {"id 0: the user's language", {1033, 2052}, 0, 2052, 1},
      {"the same id twice: the first listed", {2052, 2052}, 2052, 1033, 0},
      {"locale with a sub-language compares 16 bits", {1033, 2052}, -1, 0x7FFF0804, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempTree packs;
    // Folders p0, p1 and so on sort in the order of ids, so ids[i] belongs to pack i.
    for (size_t i = 0; i < c.ids.size(); ++i) {
      WritePack(packs, QStringLiteral("p%1").arg(i), QStringLiteral("Pack %1").arg(i),
                QString::number(c.ids[i]));
    }
    TAppMultiLangs manager("QuilloStrs.ini", "", packs.Root(), strings.vars, fonts.fonts);
    manager.SetLocalLanguageSource([&] { return c.user; });
    ASSERT_TRUE(manager.Parse(""));
    // In the sub-language case, -1 is wanted and the locale is 0x7FFF0804; only its low 16 bits,
    // 0x0804 = 2052, are compared, which picks index 1.
    manager.SetCurrentLanguageID(c.wanted);
    EXPECT_EQ(manager.Index(), c.expected);
  }
}

TEST_F(LangsTest, ChoosingByNameFoldsAsciiLettersOnly) {
  WritePack(tree, "a", "English", "1033");
  WritePack(tree, "b", u"Français"_qs, "1036");
  WritePack(tree, "c", u"Ελληνικά"_qs, "1032");
  auto manager = Listed();
  // ç matches itself and the ASCII letters fold, so this finds Français.
  manager->SetCurrentLanguageName(u"FRANçAIS"_qs);
  EXPECT_EQ(manager->Index(), 1);
  manager->SetCurrentLanguageName(u"ΕΛΛΗΝΙΚΆ"_qs);  // only A to Z fold
  EXPECT_EQ(manager->Index(), 1);
  manager->SetCurrentLanguageName("english");
  EXPECT_EQ(manager->Index(), 0);
  // The fixture's userLanguage feeds the locale source; 1032 is pack c's id.
  userLanguage = 1032;
  manager->SetCurrentLanguageName("");  // the user's language
  EXPECT_EQ(manager->Index(), 2);
  manager->SetCurrentLanguageName("Klingon");
  EXPECT_EQ(manager->Index(), 2);
}

TEST_F(LangsTest, SetIndexLoadsOnlyOnAChange) {
  WritePack(tree, "a", "English", "1033");
  WritePack(tree, "b", "Deutsch", "1031");
  WritePack(tree, "c", u"简体中文"_qs, "2052");
  auto manager = Listed();
  QStringList loads;
  int changes = 0;
  // Records each string file as it is read during a load.
  manager->SetOnLoadingStrings([&](TZunIniFile& ini) {
    loads << ini.FileName();
    return true;
  });
  manager->SetOnLanguageChanged([&] { ++changes; });

  manager->SetIndex(1);
  manager->SetIndex(1);  // the current pack: no reload, no signal
  EXPECT_EQ(loads, QStringList{manager->GetStringResFile(1)});
  EXPECT_EQ(changes, 1);

  userLanguage = 2052;
  manager->SetIndex(99);  // out of range: the user's language
  EXPECT_EQ(manager->Index(), 2);
  userLanguage = 1041;
  manager->SetIndex(99);  // no pack for it: nothing
  EXPECT_EQ(manager->Index(), 2);
  // One change for index 1 and one for index 2; the failed fallback signals nothing.
  EXPECT_EQ(changes, 2);
}

TEST_F(LangsTest, ReadingTheNameChoosesNothing) {
  WriteEnglishAndChinese(tree);
  auto manager = Listed();
  // With nothing current, the first pack's name is reported, yet Index stays -1.
  EXPECT_EQ(manager->CurrentLanguageName(), "English");
  EXPECT_EQ(manager->Index(), -1);
  // So the first pack can still be chosen and loaded.
  int changes = 0;
  manager->SetOnLanguageChanged([&] { ++changes; });
  manager->SetIndex(0);
  // Reading the name set nothing, so picking pack 0 is a change and signals once.
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(manager->CurrentLanguageName(), "English");
  EXPECT_EQ(MakeManager()->CurrentLanguageName(), QString());  // no packs listed
}

TEST_F(LangsTest, AVanishedStringFileIsStillMadeCurrentAndSignalled) {
  WriteStringFile(tree, "en",
                  {"[_Description_]", "LanguageID=1033", "[StringRes]", "STR_ZKRForm_0=Sure?"});
  auto manager = Listed();
  ASSERT_TRUE(QFile::remove(manager->GetStringResFile(0)));
  int changes = 0;
  manager->SetOnLanguageChanged([&] { ++changes; });
  // The load fails, yet the pack becomes current and the change is signalled, while the strings
  // keep their built-in texts.
  EXPECT_FALSE(manager->LoadLanguageAt(0));
  EXPECT_EQ(manager->Index(), 0);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(strings.question, "Are you sure to clean those temporary files?");
}

TEST_F(LangsTest, LoadLanguageAtWithoutPacksOrOutOfRange) {
  EXPECT_FALSE(MakeManager()->LoadLanguageAt(0));
  WriteEnglishAndChinese(tree);
  auto manager = Listed();
  userLanguage = 1031;
  // Index 7 is out of range and the user's 1031 has no pack, so nothing is loaded.
  EXPECT_FALSE(manager->LoadLanguageAt(7));
  EXPECT_EQ(manager->Index(), -1);
  userLanguage = 2052;
  // A negative index also falls back to the user's language, 2052 here, which loads.
  EXPECT_TRUE(manager->LoadLanguageAt(-3));
  EXPECT_EQ(manager->Index(), 1);
}

TEST_F(LangsTest, SaveWithoutACurrentPackWritesNothing) {
  WriteEnglishAndChinese(tree);
  auto manager = Listed();
  const QByteArray before = tree.Read("Langs/a_en/QuilloStrs.ini");
  // With no pack current, Save returns false and the file's bytes stay the same.
  EXPECT_FALSE(manager->Save());
  EXPECT_EQ(tree.Read("Langs/a_en/QuilloStrs.ini"), before);
}
