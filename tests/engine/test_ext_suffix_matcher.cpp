#include "engine/ext_suffix_matcher.h"

#include <gtest/gtest.h>

namespace {

// Endings in the order a scan prefers them. ".tmp" and ".~tmp" share their
// last byte; ".$db" folds, "$" does not; "é" (UTF-8) must not fold.
const std::vector<QByteArray> kEndings = {
    ".tmp", ".?$?", "", ".$db", "p", ".~TMP", "\xc3\xa9", ".^",
};

struct Case {
  const char* name;
  int expected;
};

TEST(ExtSuffixMatcher, FirstEndingInOrderAsciiCaseFoldedLiteralCharacters) {
  const TZKRExtSuffixMatcher matcher(kEndings);
  const Case cases[] = {
      {"a.tmp", 0},        {"A.TMP", 0},         {"a.TmP", 0},
      {".tmp", 0},         // the whole name is the ending
      {"tmp", 4},          // shorter than ".tmp": only "p" fits
      {"a.~tmp", 4},       // "p" comes before ".~TMP" in the list
      {"a.stamp", 4},      // same last byte, other ending
      {"a.x$y", -1},       // "?" is no wildcard
      {"a.?$?", 1},        {"A.$DB", 3},         {"a.$Db", 3},
      {"a.tmpl", -1},      {"a.tm", -1},         {"", -1},
      {"caf\xc3\xa9", 6},  {"CAF\xc3\x89", -1},  // only ASCII letters fold
      {"a.^", 7},          {"a.~", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(matcher.FirstMatch(QByteArrayView(c.name)), c.expected) << c.name;
}

TEST(ExtSuffixMatcher, NoEndingsMatchesNothing) {
  const TZKRExtSuffixMatcher none({});
  const TZKRExtSuffixMatcher emptyOnly({QByteArray()});
  for (const char* name : {"a.tmp", "", "."}) {
    EXPECT_EQ(none.FirstMatch(QByteArrayView(name)), -1) << name;
    EXPECT_EQ(emptyOnly.FirstMatch(QByteArrayView(name)), -1) << name;
  }
}

}  // namespace
