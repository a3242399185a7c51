// The text forms of the extension page's rules: what a user may type into
// the options list and what the list then shows.
#include <gtest/gtest.h>

#include "quillo/settings/ext_rules.h"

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
        TNormaliseCase{"a bar at 0 or 1 is part of the path", Dirs, "/|True;x|y", "/|True|False;x|y|False;"},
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

}  // namespace
