/*
 * Checks the packs shipped with the program, read from the source folder. It covers their listing,
 * names and ids, and that each string file is UTF-16 LE with a BOM and defines every enrolled id
 * in table order. It also checks that each pack keeps every format directive of the built-in
 * texts, that the font files bind every font id, and that the byte unit and count-of-one texts are
 * translated. Loading a pack rewrites the global string table, so the tests that load hold a
 * StringTableGuard, whose Saved() gives the built-in texts to compare against.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include "langs_fixture.h"
#include "localisation/string_table.h"
#include "profile/ini_file.h"
#include "util/format_engine.h"
#include "util/format_size.h"
#include "string_table_guard.h"

namespace {

// The shipped packs' folder, fixed at compile time by QUILLO_LANGS_SOURCE_DIR.
const QString kShipped = QStringLiteral(QUILLO_LANGS_SOURCE_DIR);

// The format directives of a text in order ("%s", "%d", "%0.2f", "%%"...).
QStringList Directives(const QString& text) {
  // The pattern is an optional index with a colon, an optional minus, an optional width of digits
  // or *, an optional precision of a dot and digits or *, then a letter or %. For example,
  // "%0:-8.2f" reads as index 0, minus, width 8, precision 2, f. The pattern is static, so it is
  // compiled once.
  static const QRegularExpression directive(
      QStringLiteral(R"(%(?:\d+:)?-?(?:\d+|\*)?(?:\.(?:\d+|\*))?[a-zA-Z%])"));
  QStringList found;
  for (const QRegularExpressionMatch& match : directive.globalMatch(text))
    found << match.captured();
  return found;
}

}  // namespace

TEST(ShippedPacks, AreListedWithTheirNamesAndIds) {
  TestStrings strings;
  TestFonts fonts;
  // The program root points nowhere, so the packs come from kShipped alone.
  TAppMultiLangs manager("QuilloStrs.ini", kShipped, "/nonexistent/", strings.vars, fonts.fonts);
  ASSERT_TRUE(manager.Parse(""));
  ASSERT_EQ(manager.Count(), 3);
  QMap<qint32, QString> names;
  for (int i = 0; i < manager.Count(); ++i) {
    names[manager.GetLanguageID(i)] = manager.GetLanguageName(i);
    EXPECT_EQ(manager.GetLanguagePath(i),
              kShipped + "/" + QString::number(manager.GetLanguageID(i)) + "/");
    QFile file(manager.GetStringResFile(i));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(2) == "\xFF\xFE") << "UTF-16 LE with BOM";
  }
  EXPECT_EQ(names,
            (QMap<qint32, QString>{{1031, "Deutsch"}, {1033, "English"}, {2052, u"简体中文"_qs}}));
}

// Every pack defines every id, no other key, and keeps every format
// directive of the built-in text in order, so no translation can break a
// formatted message.
TEST(ShippedPacks, DefineEveryIdWithTheBuiltInDirectives) {
  StringTableGuard guard;
  const QStringList& builtIn = guard.Saved();
  TestFonts fonts;
  TAppMultiLangs manager("QuilloStrs.ini", kShipped, "/nonexistent/", AppStringVars, fonts.fonts);
  ASSERT_TRUE(manager.Parse(""));
  for (int pack = 0; pack < manager.Count(); ++pack) {
    SCOPED_TRACE(manager.GetLanguageName(pack).toStdString());
    TZunIniFile file(manager.GetStringResFile(pack));
    QStringList ids;
    for (int i = 0; i < AppStringVars.Count(); ++i) ids << AppStringVars.GetName(i);
    // The keys are exactly the enrolled ids in table order, with none missing, extra or moved.
    EXPECT_EQ(file.ReadSection("StringRes"), ids);

    // Loading overwrites AppStringVars, whose values are then compared with the saved built-in
    // texts.
    ASSERT_TRUE(manager.LoadLanguageAt(pack));
    int translated = 0;
    for (int i = 0; i < AppStringVars.Count(); ++i) {
      const QString text = AppStringVars.GetValue(i);
      EXPECT_EQ(Directives(text), Directives(builtIn[i])) << AppStringVars.GetName(i).toStdString();
      if (text != builtIn[i]) ++translated;
    }
    // More than 20 changed texts show the pack is translated rather than a copy of the built-in
    // texts.
    EXPECT_GT(translated, 20);
  }
}

TEST(ShippedPacks, DirectivesAreFoundInOrder) {
  EXPECT_EQ(Directives("%d files are scanned out. [%s]\r\nScanning: %s"),
            (QStringList{"%d", "%s", "%s"}));
  // Covers the escaped percent, an indexed left-aligned float and a star width.
  EXPECT_EQ(Directives("100%% %0:-8.2f %*d"), (QStringList{"%%", "%0:-8.2f", "%*d"}));
  EXPECT_EQ(Directives("no directive"), QStringList());
}

TEST(ShippedPacks, FontFilesSetEveryFontIdToADefinedSpec) {
  const struct {
    const char* folder;
    const char* face;
  } packs[] = {{"1033", "Tahoma"}, {"1031", "Tahoma"}, {"2052", "WenQuanYi Micro Hei"}};
  for (const auto& pack : packs) {
    SCOPED_TRACE(pack.folder);
    TestFonts fonts;
    // Cleared first, so the 4 read back can only come from the file.
    fonts.titleBar = 0;
    ASSERT_TRUE(fonts.fonts.LoadFromIni(kShipped + "/" + pack.folder + "/QuilloFonts.ini"));
    EXPECT_EQ(fonts.fonts.Count(), 15);
    EXPECT_EQ(fonts.titleBar, 4);
    ASSERT_NE(fonts.fonts.FindByID(fonts.titleBar), nullptr);
    EXPECT_EQ(fonts.fonts.FindByID(fonts.titleBar)->Name(), pack.face);
    EXPECT_EQ(fonts.fonts.FindByID(fonts.titleBar)->Size(), 12);
  }
  TZunIniFile file(kShipped + "/2052/QuilloFonts.ini");
  // The Chinese font file lists all 16 ids, although only 15 specs exist.
  EXPECT_EQ(file.ReadSection("FontPropertyIDs").size(), 16);
}

// Every pack names the byte unit and gives the texts for a count of one:
// singular where the language has one, and never the built-in plural.
TEST(ShippedPacks, TranslateTheByteUnitAndCountsOfOne) {
  struct Case {
    qint32 id;
    const char16_t* oneByte;
    const char16_t* bytes;
    const char16_t* oneFound;
    const char16_t* oneLeft;
    bool hasPlural;
  };
  const Case cases[] = {
      {1033, u"1 byte", u"500 bytes", u"1 file found. [1 byte]", u"1 file was left: x.", true},
      {1031, u"1 Byte", u"500 Bytes", u"1 Datei gefunden. [1 Byte]", u"1 Datei nicht gelöscht: x.", true},
      {2052, u"1 字节", u"500 字节", u"已扫描出 1 个文件。[1 字节]", u"1 个文件未清理：x。", false},
  };
  StringTableGuard guard;
  TestFonts fonts;
  TAppMultiLangs manager("QuilloStrs.ini", kShipped, "/nonexistent/", AppStringVars, fonts.fonts);
  ASSERT_TRUE(manager.Parse(""));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // IndexOfLanguageID maps the case's id to a list position.
    ASSERT_TRUE(manager.LoadLanguageAt(manager.IndexOfLanguageID(c.id)));
    EXPECT_EQ(FormatSize(1), QString::fromUtf16(c.oneByte));
    EXPECT_EQ(FormatSize(500), QString::fromUtf16(c.bytes));
    const FormatArg found[] = {FormatArg::Int(1), FormatArg::Text(FormatSize(1))};
    // ForCount with a count of 1 must give the _One text, so the formatted message uses the
    // singular.
    EXPECT_EQ(FormatText(ForCount(1, STR_ZKRForm_5, STR_ZKRForm_5_One), found), QString::fromUtf16(c.oneFound));
    const FormatArg left[] = {FormatArg::Int(1), FormatArg::Text("x")};
    EXPECT_EQ(FormatText(ForCount(1, STR_ZKRProgressForm_4, STR_ZKRProgressForm_4_One), left),
              QString::fromUtf16(c.oneLeft));
    for (int i = 0; i < AppStringVars.Count(); ++i) {
      const QString name = AppStringVars.GetName(i);
      // Each _One id must differ from its built-in text and, where the language has a plural, from
      // its plural id's text.
      if (!name.endsWith(u"_One")) continue;
      SCOPED_TRACE(name.toStdString());
      EXPECT_NE(AppStringVars.GetValue(i), guard.Saved()[i]);
      int plural = 0;
      while (plural < AppStringVars.Count() && AppStringVars.GetName(plural) != name.chopped(4)) ++plural;
      ASSERT_LT(plural, AppStringVars.Count());
      // Chinese has no plural form, so its _One text may equal the plural one.
      if (c.hasPlural) {
        EXPECT_NE(AppStringVars.GetValue(i), AppStringVars.GetValue(plural));
      }
    }
  }
}
