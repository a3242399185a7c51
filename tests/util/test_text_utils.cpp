/*
 * Tests the string helpers: trimming a set of characters, case-insensitive comparison that folds
 * only ASCII letters, substring, search, split and delete. Most rows pin down edges. An index out
 * of range clips the result or leaves the text as it was, and empty input gives an empty result or
 * -1.
 */
#include "util/text_utils.h"

#include <gtest/gtest.h>

TEST(TextUtils, TrimChars) {
  EXPECT_EQ(TrimChars(u"  a b  "_qs, u" "), u"a b"_qs);
  EXPECT_EQ(TrimChars(u"  a b  "_qs, u""), u"  a b  "_qs);
  EXPECT_EQ(TrimChars(u"xyxaxy"_qs, u"xy"), u"a"_qs);
  EXPECT_EQ(TrimChars(u"xxxx"_qs, u"x"), u""_qs);
}

TEST(TextUtils, CompareNoCaseFoldsOnlyAsciiLetters) {
  struct Case { QString a, b; int sign; };
  const Case cases[] = {
      {u"abc"_qs, u"ABC"_qs, 0},
      {u"a"_qs, u"ab"_qs, -1},   // a prefix sorts first
      {u"AB"_qs, u"a"_qs, 1},
      {u"é"_qs, u"É"_qs, 1},     // non-ASCII letters do not fold
      {u"_"_qs, u"a"_qs, 1},     // 'a' folds to 'A' (0x41), which sorts before '_' (0x5F)
      {u""_qs, u""_qs, 0},
  };
  for (const Case& c : cases) {
    const int r = CompareNoCase(c.a, c.b);
    // Only the sign of CompareNoCase is fixed, so r is reduced to -1, 0 or 1; for example r = 30
    // gives 1 - 0 = 1.
    const int sign = (r > 0) - (r < 0);
    EXPECT_EQ(sign, c.sign) << c.a.toStdString() << " vs " << c.b.toStdString();
  }
}

TEST(TextUtils, SubStringAndCopyFrom) {
  const QString s = u"abcdef"_qs;
  EXPECT_EQ(SubString(s, 2, 10), u"cdef"_qs);
  // A negative start is moved to the first character and the count is kept: start -3 with count 2
  // gives the first two characters.
  EXPECT_EQ(SubString(s, -3, 2), u"ab"_qs);
  EXPECT_EQ(SubString(s, 6, 1), u""_qs);
  EXPECT_EQ(SubString(s, 1, 0), u""_qs);
  EXPECT_EQ(SubString(QString(), 0, 3), u""_qs);
  EXPECT_EQ(CopyFrom(s, 4), u"ef"_qs);
  EXPECT_EQ(CopyFrom(s, 9), u""_qs);
}

TEST(TextUtils, FindSubString) {
  EXPECT_EQ(FindSubString(u"a|b", u"|"), 1);
  EXPECT_EQ(FindSubString(u"ab", u"|"), -1);
  EXPECT_EQ(FindSubString(u"", u"|"), -1);
  // An empty needle counts as not found.
  EXPECT_EQ(FindSubString(u"ab", u""), -1);
}

TEST(TextUtils, SplitByChars) {
  EXPECT_EQ(SplitByChars(u";.tmp;;.log;", u";"), (QStringList{u".tmp"_qs, u".log"_qs}));
  // With an empty separator set the text is split on whitespace. In both modes empty pieces are
  // dropped, so ";;;" gives no pieces at all.
  EXPECT_EQ(SplitByChars(u" a  b ", u""), (QStringList{u"a"_qs, u"b"_qs}));
  EXPECT_EQ(SplitByChars(u"a; b,c", u";,"), (QStringList{u"a"_qs, u" b"_qs, u"c"_qs}));
  EXPECT_TRUE(SplitByChars(u"", u";").isEmpty());
  EXPECT_TRUE(SplitByChars(u";;;", u";").isEmpty());
}

TEST(TextUtils, DeleteAt) {
  EXPECT_EQ(DeleteAt(u"abcdef"_qs, 1, 2), u"adef"_qs);
  EXPECT_EQ(DeleteAt(u"abcdef"_qs, 4, 10), u"abcd"_qs);
  // A start past the end or below zero deletes nothing.
  EXPECT_EQ(DeleteAt(u"abc"_qs, 5, 1), u"abc"_qs);
  EXPECT_EQ(DeleteAt(u"abc"_qs, -1, 1), u"abc"_qs);
}
