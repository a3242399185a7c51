#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <functional>

#include "profile/ini_file.h"
#include "profile/ini_fixture.h"
#include "support/temp_tree.h"

namespace {

// Where two byte strings first differ, for a readable failure.
std::string FirstDifference(const QByteArray& actual, const QByteArray& expected) {
  qsizetype i = 0;
  while (i < actual.size() && i < expected.size() && actual[i] == expected[i]) ++i;
  return "first difference at byte " + std::to_string(i) +
         "\n  actual:   " + actual.mid(i, 24).toHex(' ').toStdString() +
         "\n  expected: " + expected.mid(i, 24).toHex(' ').toStdString();
}

using IniEdit = std::function<bool(TZunIniFile&)>;

IniEdit Write(const QString& section, const QString& key, const QString& value) {
  return [=](TZunIniFile& ini) { return ini.WriteString(section, key, value); };
}
IniEdit Delete(const QString& section, const QString& key) {
  return [=](TZunIniFile& ini) { return ini.DeleteKey(section, key); };
}
IniEdit Erase(const QString& section) {
  return [=](TZunIniFile& ini) { return ini.EraseSection(section); };
}

struct EditCase {
  const char* name;
  QByteArray before;
  IniEdit edit;
  QByteArray after;
};

void RunEditCases(const std::vector<EditCase>& cases) {
  for (const EditCase& c : cases) {
    TempTree tree;
    const QString path = tree.Write("e.ini", c.before);
    TZunIniFile ini(path);
    EXPECT_TRUE(c.edit(ini)) << c.name;
    const QByteArray after = tree.Read("e.ini");
    EXPECT_EQ(after, c.after) << c.name << ": " << FirstDifference(after, c.after);
  }
}

}  // namespace

// The same edits on the same file stored in every encoding with each line
// break: the result must be exactly the expected lines, every untouched byte
// (mark, line breaks, stray blanks, non-ASCII text) as it was.
TEST(IniWrite, EditsChangeOnlyTheirLineInEveryEncoding) {
  struct Case {
    const char* name;
    IniEdit edit;
    QStringList after;         // %W stands for text only the encoding can hold
    bool alwaysEndsWithBreak;  // else the file ends as the original did
  };
  const QStringList before = {"; %W head", "[One]", "a=%W", "B = 2 ", " ", "[Two]", "c=3"};
  const FixtureEncoding encodings[] = {FixtureEncoding::Utf8, FixtureEncoding::Utf8Bom,
                                       FixtureEncoding::Cp1252, FixtureEncoding::Utf16};
  for (FixtureEncoding encoding : encodings) {
    // Windows-1252 text must not be valid UTF-8 to be read as such.
    const QString special = encoding == FixtureEncoding::Cp1252 ? u"é"_qs : u"中文é"_qs;
    auto fill = [&](QStringList lines) { return lines.replaceInStrings("%W", special); };
    const Case cases[] = {
        {"replace",
         Write("one", "b", "new " + special),
         {"; %W head", "[One]", "a=%W", "B=new %W", " ", "[Two]", "c=3"},
         false},
        {"add to section",
         Write("ONE", "d", "4"),
         {"; %W head", "[One]", "a=%W", "B = 2 ", "d=4", " ", "[Two]", "c=3"},
         false},
        {"add to last section",
         Write("two", "f", "6"),
         {"; %W head", "[One]", "a=%W", "B = 2 ", " ", "[Two]", "c=3", "f=6"},
         false},
        {"add section",
         Write("Three", "e", special),
         {"; %W head", "[One]", "a=%W", "B = 2 ", " ", "[Two]", "c=3", "[Three]", "e=%W"},
         true},
        {"delete key",
         Delete("one", "A"),
         {"; %W head", "[One]", "B = 2 ", " ", "[Two]", "c=3"},
         false},
        {"erase section", Erase("ONE"), {"; %W head", "[Two]", "c=3"}, false},
        {"erase last section", Erase("two"), {"; %W head", "[One]", "a=%W", "B = 2 ", " "}, true},
    };
    for (const QString& lineBreak : {u"\r\n"_qs, u"\n"_qs, u"\r"_qs}) {
      for (bool finalBreak : {true, false}) {
        for (const Case& c : cases) {
          SCOPED_TRACE(std::string(FixtureEncodingName(encoding)) +
                       (lineBreak.size() == 2 ? " CRLF " : lineBreak == u"\n" ? " LF " : " CR ") +
                       (finalBreak ? "final break " : "no final break ") + c.name);
          TempTree tree;
          TZunIniFile ini(
              tree.Write("e.ini", FixtureFile(fill(before), encoding, lineBreak, finalBreak)));
          EXPECT_TRUE(c.edit(ini));
          const QByteArray expected =
              FixtureFile(fill(c.after), encoding, lineBreak, finalBreak || c.alwaysEndsWithBreak);
          const QByteArray actual = tree.Read("e.ini");
          EXPECT_EQ(actual, expected) << FirstDifference(actual, expected);
          // A fresh reader sees the file the same way the writer does.
          EXPECT_EQ(TZunIniFile(ini.FileName()).ReadSectionValues("one"),
                    ini.ReadSectionValues("one"));
        }
      }
    }
  }
}

TEST(IniWrite, WhereNewLinesGo) {
  RunEditCases({
      {"empty file", {}, Write("S", "k", "v"), "[S]\r\nk=v\r\n"},
      {"no line break at all", "[a]", Write("a", "k", "v"), "[a]\r\nk=v"},
      {"no section, no final break", "x=1", Write("a", "k", "v"), "x=1\r\n[a]\r\nk=v\r\n"},
      {"blank lines stay before the next section", "[a]\n\n \n[b]\n", Write("a", "k", "v"),
       "[a]\nk=v\n\n \n[b]\n"},
      {"after a comment that ends the section", "[a]\nk=1\n; note\n\n[b]\n", Write("a", "n", "v"),
       "[a]\nk=1\n; note\nn=v\n\n[b]\n"},
      {"section right before another", "[a]\n[b]\n", Write("a", "k", "v"), "[a]\nk=v\n[b]\n"},
      {"first of duplicate sections", "[a]\nk=1\n[A]\nk=2\n", Write("a", "n", "v"),
       "[a]\nk=1\nn=v\n[A]\nk=2\n"},
      {"first of duplicate keys, spelled as in the file", "[a]\nK=1\nk=2\n", Write("a", "k", "v"),
       "[a]\nK=v\nk=2\n"},
      {"blanks around the old key and value go", "[a]\n  k = 1 \n", Write(" A ", " K ", "v"),
       "[a]\nk=v\n"},
      {"replaced line keeps its own break", "[a]\nk=1\r\nj=2\n", Write("a", "k", "v"),
       "[a]\nk=v\r\nj=2\n"},
      {"new line takes the first break of the file", "[a]\nk=1\r\nj=2\r\n", Write("a", "n", "v"),
       "[a]\nk=1\r\nj=2\r\nn=v\n"},
      {"empty value", "[a]\nk=1\n", Write("a", "k", ""), "[a]\nk=\n"},
      {"value with blanks and quotes as given", "[a]\n", Write("a", "k", " 'q' "),
       "[a]\nk= 'q' \n"},
      {"same value, blanks dropped", "[a]\r\nk = v\r\n", Write("a", "k", "v"), "[a]\r\nk=v\r\n"},
      {"CR-only file: replaced value", "[a]\rk=1\rj=2\r", Write("a", "k", "v"),
       "[a]\rk=v\rj=2\r"},
      {"CR-only file: new key takes CR", "[a]\rk=1\r[b]\r", Write("a", "n", "v"),
       "[a]\rk=1\rn=v\r[b]\r"},
      {"CR-only file: new section takes CR", "[a]\rk=1\r", Write("b", "n", "v"),
       "[a]\rk=1\r[b]\rn=v\r"},
      {"CR-only file without a final break", "[a]\rk=1", Write("a", "n", "v"),
       "[a]\rk=1\rn=v"},
      {"value ending in CR CR LF: the line keeps both breaks", "[a]\r\nk=1\r\r\n",
       Write("a", "k", "v"), "[a]\r\nk=v\r\r\n"},
  });
  TempTree tree;
  EXPECT_TRUE(TZunIniFile(tree.Path("new.ini")).WriteString("S", "k", u"é"_qs));
  EXPECT_EQ(tree.Read("new.ini"), "[S]\r\nk=\xC3\xA9\r\n");
}

TEST(IniWrite, EraseAndDelete) {
  RunEditCases({
      {"erase first", "[a]\nk=1\n\n[b]\nj=2\n", Erase("A"), "[b]\nj=2\n"},
      {"erase last", "[a]\nk=1\n\n[b]\nj=2", Erase("b"), "[a]\nk=1\n\n"},
      {"erase the first of duplicates", "[a]\nk=1\n[A]\nk=2\n", Erase("a"), "[A]\nk=2\n"},
      {"erase missing", "[a]\nk=1\n", Erase("b"), "[a]\nk=1\n"},
      {"erase in a missing file", {}, Erase("b"), {}},
      {"delete the last line", "[a]\nk=1\nj=2", Delete("a", "J"), "[a]\nk=1\n"},
      {"delete the first of duplicates", "[a]\nk=1\nK=2\n", Delete("a", "k"), "[a]\nK=2\n"},
      {"delete missing", "[a]\nk=1\n", Delete("a", "j"), "[a]\nk=1\n"},
      {"delete in missing section", "[a]\nk=1\n", Delete("b", "k"), "[a]\nk=1\n"},
  });
  // Nothing to erase in a missing file: no file appears.
  TempTree tree;
  EXPECT_TRUE(TZunIniFile(tree.Path("none.ini")).EraseSection("a"));
  EXPECT_FALSE(QFileInfo::exists(tree.Path("none.ini")));
}

// Text that would add lines, keys or sections to the file is refused whole.
TEST(IniWrite, StructureBreakingTextIsRefused) {
  const QString nul(QChar(u'\0'));
  const struct {
    QString section, key, value;
  } cases[] = {
      {"s\r", "k", "v"},
      {"s", "k\n", "v"},
      {"s", "k", "v\r\n[evil]"},
      {"s", "k", "v\rx=1"},
      {"s", "k", "a" + nul + "b"},
      {"s" + nul, "k", "v"},
      {"s", "a=b", "v"},
      {"s", "[x", "v"},
      {"s", " [x", "v"},
      {"s", ";c", "v"},
      {"s", "", "v"},
      {"s", "   ", "v"},
      {"s]x", "k", "v"},
      {"s]", "k", "v"},
  };
  TempTree tree;
  const QByteArray original = "[s]\nk=1\n";
  TZunIniFile ini(tree.Write("r.ini", original));
  for (const auto& c : cases) {
    EXPECT_FALSE(ini.WriteString(c.section, c.key, c.value))
        << c.section.toStdString() << "|" << c.key.toStdString() << "|" << c.value.toStdString();
  }
  EXPECT_FALSE(ini.DeleteKey("s", "k=1"));
  EXPECT_FALSE(ini.EraseSection("s]"));
  EXPECT_EQ(tree.Read("r.ini"), original);

  // A name the file's encoding cannot hold could never be found again.
  const QByteArray ansi = "[s]\nk=\xE9\n";
  TZunIniFile ansiIni(tree.Write("ansi.ini", ansi));
  EXPECT_FALSE(ansiIni.WriteString("s", u"键"_qs, "1"));
  EXPECT_FALSE(ansiIni.WriteString(u"节"_qs, "k", "1"));
  EXPECT_EQ(tree.Read("ansi.ini"), ansi);
}

TEST(IniWrite, MissingFolderOrFolderPathFails) {
  TempTree tree;
  TZunIniFile inMissingFolder(tree.Path("no/such/folder/c.ini"));
  EXPECT_FALSE(inMissingFolder.WriteString("s", "k", "v"));
  EXPECT_FALSE(QFileInfo::exists(tree.Path("no")));

  QDir().mkpath(tree.Path("folder.ini"));
  TZunIniFile onFolder(tree.Path("folder.ini"));
  EXPECT_FALSE(onFolder.WriteString("s", "k", "v"));
  EXPECT_FALSE(onFolder.EraseSection("s"));
  EXPECT_TRUE(QFileInfo(tree.Path("folder.ini")).isDir());
}

// Two objects on one file, as two programs would be: each sees the other's
// writes and neither loses them.
TEST(IniWrite, AnotherWritersChangeIsSeenAndKept) {
  TempTree tree;
  const QString path = tree.Write("shared.ini", "[s]\nk=1\n");
  TZunIniFile first(path);
  TZunIniFile second(path);
  EXPECT_EQ(first.ReadString("s", "k", ""), "1");
  ASSERT_TRUE(second.WriteString("s", "k", "2"));
  EXPECT_EQ(first.ReadString("s", "k", ""), "2");
  ASSERT_TRUE(second.WriteString("s", "x", "from second"));
  ASSERT_TRUE(first.WriteString("s", "y", "from first"));
  EXPECT_EQ(tree.Read("shared.ini"), "[s]\nk=2\nx=from second\ny=from first\n");
  EXPECT_EQ(second.ReadString("s", "y", ""), "from first");

  // An editor that rewrites the file in place.
  tree.Write("shared.ini", "[s]\nk=edited\n");
  EXPECT_EQ(first.ReadString("s", "k", ""), "edited");
  EXPECT_FALSE(first.ValueExists("s", "x"));
}

// The file is replaced, not rewritten in place: what the owner set up around
// it (permissions, a symbolic link to the real file) must survive that.
TEST(IniWrite, ReplacingKeepsPermissionsAndLinks) {
  TempTree tree;
  const auto modeBits = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                        QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                        QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
  const auto ownerAndGroupRead =
      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
  const QString private_ = tree.Write("private.ini", "[s]\n");
  ASSERT_TRUE(QFile::setPermissions(private_, ownerAndGroupRead));
  ASSERT_TRUE(TZunIniFile(private_).WriteString("s", "k", "v"));
  EXPECT_EQ(QFile::permissions(private_) & modeBits, ownerAndGroupRead);

  const QString target = tree.Write("target.ini", "[s]\n");
  ASSERT_TRUE(QFile::link(target, tree.Path("link.ini")));
  ASSERT_TRUE(TZunIniFile(tree.Path("link.ini")).WriteString("s", "k", "v"));
  EXPECT_TRUE(QFileInfo(tree.Path("link.ini")).isSymLink());
  EXPECT_EQ(tree.Read("target.ini"), "[s]\nk=v\n");
}
