/*
 * Table-driven tests of path splitting, validity and comparison, each run under both the Windows
 * and the POSIX rule sets. Each Parts row gives a path and the six pieces that ExpectPathParts
 * compares. The IsValidPath tables pair a path and an absolute flag with the expected verdict. The
 * last two tests check that the free functions of path_utils give the POSIX answers on a Linux
 * build.
 */
#include "util/path_rules.h"
#include "util/path_utils.h"

#include <gtest/gtest.h>

namespace {

// Fields follow the order ExpectPathParts checks them: folder, trimmed file name, drive, base
// name, then the path with and without a trailing separator.
struct PathCase {
  QString path;
  QString folder, name, drive, base, included, excluded;
};

void ExpectPathParts(const PathRules& rules, const PathCase& c) {
  // Every row goes through the same EXPECTs, so the trace is what tells which path failed.
  SCOPED_TRACE(c.path.toStdString());
  EXPECT_EQ(rules.FolderOf(c.path), c.folder);
  EXPECT_EQ(rules.TrimmedFileName(c.path), c.name);
  EXPECT_EQ(rules.DriveOf(c.path), c.drive);
  EXPECT_EQ(rules.BaseNameOf(c.path), c.base);
  EXPECT_EQ(rules.IncludeBackslash(c.path), c.included);
  EXPECT_EQ(rules.ExcludeBackslash(c.path), c.excluded);
}

}  // namespace

TEST(PathRulesWindows, Parts) {
  // The padded row shows that the base name is cut from the untrimmed file name at its last dot:
  // TrimmedFileName gives "name .txt", but BaseNameOf keeps the spaces as "  name ". A bare "C:"
  // gets "C:\" as its folder. "C:\\" loses only one backslash when excluded.
  const PathCase cases[] = {
      {u"C:\\a\\b.txt"_qs, u"C:\\a\\"_qs, u"b.txt"_qs, u"C:"_qs, u"b"_qs, u"C:\\a\\b.txt\\"_qs, u"C:\\a\\b.txt"_qs},
      {u"C:"_qs, u"C:\\"_qs, u""_qs, u"C:"_qs, u""_qs, u"C:\\"_qs, u"C:"_qs},
      {u"C:\\\\"_qs, u"C:\\\\"_qs, u""_qs, u"C:"_qs, u""_qs, u"C:\\\\"_qs, u"C:\\"_qs},
      {u"b.txt"_qs, u""_qs, u"b.txt"_qs, u""_qs, u"b"_qs, u"b.txt\\"_qs, u"b.txt"_qs},
      {u"C:\\dir\\prog.exe"_qs, u"C:\\dir\\"_qs, u"prog.exe"_qs, u"C:"_qs, u"prog"_qs, u"C:\\dir\\prog.exe\\"_qs, u"C:\\dir\\prog.exe"_qs},
      {u".cfg"_qs, u""_qs, u".cfg"_qs, u""_qs, u""_qs, u".cfg\\"_qs, u".cfg"_qs},
      {u"\\\\server\\share\\x"_qs, u"\\\\server\\share\\"_qs, u"x"_qs, u"\\\\server\\share"_qs, u"x"_qs, u"\\\\server\\share\\x\\"_qs, u"\\\\server\\share\\x"_qs},
      {u"C:\\a\\  name .txt  "_qs, u"C:\\a\\"_qs, u"name .txt"_qs, u"C:"_qs, u"  name "_qs, u"C:\\a\\  name .txt  \\"_qs, u"C:\\a\\  name .txt  "_qs},
      {u""_qs, u""_qs, u""_qs, u""_qs, u""_qs, u""_qs, u""_qs},
  };
  for (const PathCase& c : cases) ExpectPathParts(PathRules::Windows(), c);
}

TEST(PathRulesPosix, Parts) {
  // Under POSIX rules the drive is empty in every row. Excluding the separator from "/" leaves "",
  // and "/home//" loses only one of its two slashes.
  const PathCase cases[] = {
      {u"/a/b.txt"_qs, u"/a/"_qs, u"b.txt"_qs, u""_qs, u"b"_qs, u"/a/b.txt/"_qs, u"/a/b.txt"_qs},
      {u"/"_qs, u"/"_qs, u""_qs, u""_qs, u""_qs, u"/"_qs, u""_qs},
      {u"b.txt"_qs, u""_qs, u"b.txt"_qs, u""_qs, u"b"_qs, u"b.txt/"_qs, u"b.txt"_qs},
      // "\" and ":" are ordinary characters of Linux names.
      {u"/x/C:\\a.b"_qs, u"/x/"_qs, u"C:\\a.b"_qs, u""_qs, u"C:\\a"_qs, u"/x/C:\\a.b/"_qs, u"/x/C:\\a.b"_qs},
      {u"/home//"_qs, u"/home//"_qs, u""_qs, u""_qs, u""_qs, u"/home//"_qs, u"/home/"_qs},
  };
  for (const PathCase& c : cases) ExpectPathParts(PathRules::Posix(), c);
}

TEST(PathRulesWindows, IsValidPath) {
  struct Case { QString path; bool absolute; bool valid; };
  // A bare name such as "Temp" passes even when an absolute path is asked for, because it has no
  // folder part. "Temp\x" fails in that mode. A drive must be a letter ("1:" fails). Doubled
  // separators, UNC paths and the characters ? : < | * " in a name are rejected.
  const Case cases[] = {
      {u"C:\\Temp"_qs, true, true},
      {u"C:\\Temp\\"_qs, true, true},
      {u"Temp"_qs, true, true},
      {u"C:\\\\Temp"_qs, true, false},
      {u"1:\\Temp"_qs, true, false},
      {u"C:\\Te?mp"_qs, true, false},
      {u"\\\\server\\share"_qs, true, false},
      {u"C:\\a:b\\c"_qs, true, false},
      {u"C:\\a<b\\c"_qs, true, false},
      {u"C:\\a\\b|c"_qs, true, false},
      {u"C:"_qs, true, true},
      {u"Temp\\x"_qs, true, false},  // relative folder part where an absolute one is needed
      {u"Temp\\x"_qs, false, true},
      {u"C:Temp\\x"_qs, false, true},
      {u"1:Temp\\x"_qs, false, false},
      {u"a\\b:c\\x"_qs, false, false},
      {u"\\\\server\\share"_qs, false, false},
      {u"a*b\\x"_qs, false, false},
      {u"a\\x\"y"_qs, false, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PathRules::Windows().IsValidPath(c.path, c.absolute), c.valid)
        << c.path.toStdString() << " absolute=" << c.absolute;
}

TEST(PathRulesPosix, IsValidPath) {
  struct Case { QString path; bool absolute; bool valid; };
  // Under POSIX rules "?", ":" and "\" are ordinary name characters. Only a relative folder where
  // an absolute one is needed, a doubled "/" (leading or inner) and an embedded or trailing NUL
  // make a path invalid.
  const Case cases[] = {
      {u"/tmp"_qs, true, true},
      {u"/tmp/"_qs, true, true},
      {u"tmp"_qs, true, true},
      {u"/tmp/a?b:c\\d"_qs, true, true},
      {u"tmp/x"_qs, true, false},
      {u"tmp/x"_qs, false, true},
      {u"//tmp"_qs, true, false},
      {u"/tmp//x"_qs, true, false},
      {u"/tmp//x"_qs, false, false},
      {u"/tm"_qs + QChar(u'\0') + u"p/x"_qs, true, false},
      {u"/tmp/x"_qs + QChar(u'\0'), true, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PathRules::Posix().IsValidPath(c.path, c.absolute), c.valid)
        << c.path.toStdString() << " absolute=" << c.absolute;
}

TEST(PathUtils, HostUsesPosixRulesOnLinux) {
  EXPECT_EQ(IncludeBackslash(u"/tmp"_qs), u"/tmp/"_qs);
  // The backslash is part of the name under POSIX rules, so the folder ends at the last "/".
  EXPECT_EQ(FolderOf(u"/tmp/a\\b"_qs), u"/tmp/"_qs);
  EXPECT_TRUE(IsValidPath(u"/tmp/x"_qs, true));
  EXPECT_FALSE(IsValidPath(u"C:/Temp"_qs, true));  // the folder part does not begin at the root
}

TEST(PathRules, SamePathFoldsAsciiCaseOnlyUnderWindowsRules) {
  struct Case {
    QString a, b;
    bool windows, posix;
  };
  const Case cases[] = {
      {u"/x/Temp"_qs, u"/x/Temp"_qs, true, true},
      {u"/x/Temp"_qs, u"/x/temp"_qs, true, false},
      {u"C:\\Temp\\"_qs, u"c:\\TEMP\\"_qs, true, false},
      {u"/x/Ä"_qs, u"/x/ä"_qs, false, false},  // only ASCII letters fold
      {u"/x/Temp"_qs, u"/x/Temp/"_qs, false, false},  // no separator rules here
      {u"/x/Temp"_qs, u"/x/Temps"_qs, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.a + QStringLiteral(" | ") + c.b).toStdString());
    // SamePath compares text only. Windows rules fold ASCII letters, POSIX rules fold nothing, and
    // neither rule set treats a trailing separator as equal.
    EXPECT_EQ(PathRules::Windows().SamePath(c.a, c.b), c.windows);
    EXPECT_EQ(PathRules::Posix().SamePath(c.a, c.b), c.posix);
    EXPECT_EQ(SamePath(c.a, c.b), c.posix);  // the host's rules on Linux
  }
}
