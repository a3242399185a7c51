// The text forms of the extension page's rules: what a user may type into
// the options list and what the list then shows.
#include <gtest/gtest.h>

#include "options/app_options.h"
#include "quillo/settings/ext_rules.h"
#include "support/temp_tree.h"

namespace {

struct TNormaliseCase {
  const char* name;
  QString (*normalise)(const QString&);
  QString typed;
  QString shown;
};

QString Dirs(const QString& AText) { return EncodeDirs(DecodeDirs(AText)); }
QString Exts(const QString& AText) { return EncodeExts(DecodeExts(AText)); }
QString Attrs(const QString& AText) { return EncodeFileAttr(DecodeFileAttr(AText)); }
QString Days(const QString& AText) { return EncodeDays(DecodeDays(AText)); }

class NormaliseTest : public ::testing::TestWithParam<TNormaliseCase> {};

TEST_P(NormaliseTest, DecodeThenEncode) {
  const TNormaliseCase& c = GetParam();
  EXPECT_EQ(c.normalise(c.typed), c.shown) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, NormaliseTest,
    ::testing::Values(
        TNormaliseCase{"first of equal folders stays", Dirs, " /a|true ; /b ;/a|False;", "/a|True;/b|False;"},
        // Folders compare as the host compares paths: on POSIX the case counts,
        // a trailing separator does not.
        TNormaliseCase{"case kept apart, slash folded", Dirs, "/tmp/A|True;/tmp/a;/tmp/A/|False",
                       "/tmp/A|True;/tmp/a|False;"},
        TNormaliseCase{"the flag follows the last bar", Dirs, "/|True;/a|b|true;|x", "/|True;/a|b|True;|x|False;"},
        TNormaliseCase{"empty folder text", Dirs, "  ;  ; ", ""},
        TNormaliseCase{"extensions fold ASCII letters", Exts, ".TMP; .tmp ;.bak;;.Bak ", ".TMP;.bak;"},
        TNormaliseCase{"non-ASCII letters do not fold", Exts, ".é;.É", ".é;.É;"},
        TNormaliseCase{"attribute words in fixed order", Attrs, "system; hidden ;bogus", "HIDDEN;SYSTEM;"},
        TNormaliseCase{"every attribute", Attrs, "encrypted;ARCHIVE;readonly;Normal;system;hidden",
                       "NORMAL;HIDDEN;READONLY;SYSTEM;ARCHIVE;ENCRYPTED;"},
        TNormaliseCase{"no attribute is normal", Attrs, "", "NORMAL;"},
        TNormaliseCase{"only unknown words is normal", Attrs, "foo;bar", "NORMAL;"},
        TNormaliseCase{"days", Days, " 7 ", "7"},
        TNormaliseCase{"negative days", Days, "-3", "0"},
        TNormaliseCase{"not a number", Days, "2x", "0"},
        TNormaliseCase{"too large", Days, "99999999999", "0"}),
    [](const ::testing::TestParamInfo<TNormaliseCase>& AInfo) { return std::to_string(AInfo.index); });

// Only the six known bits show; a mask without any of them reads NORMAL
// without a semicolon.
TEST(ExtRules, EncodeFileAttrShowsOnlyTheKnownBits) {
  EXPECT_EQ(EncodeFileAttr(0), QStringLiteral("NORMAL"));
  EXPECT_EQ(EncodeFileAttr(0x10 | 0x08), QStringLiteral("NORMAL"));
  EXPECT_EQ(EncodeFileAttr(0x10006), QStringLiteral("HIDDEN;SYSTEM;"));
  EXPECT_EQ(DecodeFileAttr(QStringLiteral("hidden;SYSTEM;x")), 0x06u);
}

TEST(ExtRules, DecodeDirsReadsTheSubfolderFlag) {
  const TOptDirList dirs = DecodeDirs(QStringLiteral("/a | TRUE;/b|yes;/c"));
  ASSERT_EQ(dirs.size(), 3u);
  EXPECT_EQ(dirs[0].Path, QStringLiteral("/a"));
  EXPECT_TRUE(dirs[0].IncludeSub);
  EXPECT_FALSE(dirs[1].IncludeSub);
  EXPECT_FALSE(dirs[2].IncludeSub);
}

// A folder or an extension the settings dialog accepts comes back unchanged
// from the page's rule text and from the options file; one it refuses is one
// that really would not.
struct TCarryCase {
  const char* name;
  QString text;
  bool carried;
};

bool RuleKeepsDir(const QString& APath) {
  for (const bool includeSub : {false, true}) {
    const TOptDirList back = DecodeDirs(EncodeDirs({{APath, includeSub}}));
    if (back.size() != 1 || back[0].Path != APath || back[0].IncludeSub != includeSub) return false;
  }
  return true;
}

// The entry saved as a folder and as an extension, read back by a new
// options object.
std::pair<QString, QString> ThroughTheFile(const QString& AText) {
  TempTree tree;
  TZKRAppOptions saved(tree.Path("data"), nullptr);
  saved.ClearDirs();
  saved.AddDir(AText, true, true);
  saved.ClearExts();
  saved.AddExt(AText, true, true);
  EXPECT_TRUE(saved.SaveToXML());
  TZKRAppOptions loaded(tree.Path("data"), nullptr);
  EXPECT_TRUE(loaded.LoadFromXML());
  return {loaded.DirText(0), loaded.ExtText(0)};
}

class CarryTest : public ::testing::TestWithParam<TCarryCase> {};

TEST_P(CarryTest, WhatIsAcceptedComesBackUnchanged) {
  const TCarryCase& c = GetParam();
  const auto [dir, ext] = ThroughTheFile(c.text);
  EXPECT_EQ(CanCarryDir(c.text), c.carried) << c.name;
  EXPECT_EQ(CanCarryDir(c.text), RuleKeepsDir(c.text) && dir == c.text) << c.name;
  EXPECT_EQ(CanCarryExt(c.text), c.carried) << c.name;
  EXPECT_EQ(CanCarryExt(c.text), DecodeExts(EncodeExts({c.text})) == QStringList{c.text} && ext == c.text) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, CarryTest,
    ::testing::Values(TCarryCase{"the root", QStringLiteral("/"), true},
                      TCarryCase{"a bar inside", QStringLiteral("/tmp/x|y"), true},
                      TCarryCase{"a flag word after a bar", QStringLiteral("/tmp/x|True"), true},
                      TCarryCase{"a bar at the end", QStringLiteral("/tmp/x|"), true},
                      TCarryCase{"inner blanks and letters", QStringLiteral("/tmp/a b/\u00e9"), true},
                      TCarryCase{"a tab inside", QStringLiteral("/tmp/a\tb"), true},
                      TCarryCase{"a carriage return", QStringLiteral("/tmp/a\rb"), true},
                      TCarryCase{"a semicolon", QStringLiteral("/tmp/semi;colon"), false},
                      TCarryCase{"a blank at the end", QStringLiteral("/tmp/x "), false},
                      TCarryCase{"a control character", QStringLiteral("/tmp/\u0001x"), false},
                      TCarryCase{"an unpaired surrogate", QString::fromUtf16(u"/tmp/\xDC80x"), false}),
    [](const ::testing::TestParamInfo<TCarryCase>& AInfo) { return std::to_string(AInfo.index); });

}  // namespace
