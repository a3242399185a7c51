#include <gtest/gtest.h>

#include "profile/ini_file.h"
#include "support/temp_tree.h"

namespace {

struct ReadCase {
  const char* key;
  QString expected;
};

}  // namespace

TEST(IniRead, ValuesLoseBlanksAndOnePairOfQuotes) {
  TempTree tree;
  TZunIniFile ini(tree.Write("q.ini",
                             "[q]\n"
                             "spaced=  \"a b\"  \n"
                             "single='x'\n"
                             "mixed=\"x'\n"
                             "empty=\"\"\n"
                             "lone=\"\n"
                             "twice=\"\"x\"\"\n"
                             "tabs=\t v w \t\n"
                             "blank=   \n"
                             "inner=a \"b\" c\n"));
  const ReadCase cases[] = {
      {"spaced", "a b"}, {"single", "x"}, {"mixed", "\"x'"},
      {"empty", ""},     {"lone", "\""},  {"twice", "\"x\""},
      {"tabs", "v w"},   {"blank", ""},   {"inner", "a \"b\" c"},
  };
  for (const ReadCase& c : cases) {
    EXPECT_EQ(ini.ReadString("q", c.key, "default"), c.expected) << c.key;
  }
}

TEST(IniRead, IntegersAndBooleans) {
  TempTree tree;
  TZunIniFile ini(tree.Write("n.ini",
                             "[n]\n"
                             "dec=12\n"
                             "neg= -7 \n"
                             "plus=+5\n"
                             "hex=0x1F\n"
                             "upperHex=0XaB\n"
                             "dollar=$ff\n"
                             "allOnes=0xFFFFFFFF\n"
                             "topBit=$80000000\n"
                             "big=70000\n"
                             "max=2147483647\n"
                             "min=-2147483648\n"
                             "overMax=2147483648\n"
                             "huge=99999999999\n"
                             "nineHex=0x100000000\n"
                             "bareHex=0x\n"
                             "bareDollar=$\n"
                             "word=yes\n"
                             "fraction=1.5\n"
                             "trailing=12abc\n"
                             "innerBlank=1 2\n"
                             "signOnly=-\n"
                             "quoted=\"34\"\n"
                             "empty=\n"
                             "zero=0\n"));
  const struct {
    const char* key;
    qint32 expected;
  } cases[] = {
      {"dec", 12},       {"neg", -7},        {"plus", 5},        {"hex", 31},
      {"upperHex", 171}, {"dollar", 255},    {"allOnes", -1},    {"topBit", INT32_MIN},
      {"big", 70000},    {"max", INT32_MAX}, {"min", INT32_MIN}, {"overMax", 42},
      {"huge", 42},      {"nineHex", 42},    {"bareHex", 42},    {"bareDollar", 42},
      {"word", 42},      {"fraction", 42},   {"trailing", 42},   {"innerBlank", 42},
      {"signOnly", 42},  {"quoted", 34},     {"empty", 42},      {"zero", 0},
      {"missing", 42},
  };
  for (const auto& c : cases) EXPECT_EQ(ini.ReadInteger("n", c.key, 42), c.expected) << c.key;

  // A value that is not a number gives the default, whichever it is.
  EXPECT_TRUE(ini.ReadBool("n", "word", true));
  EXPECT_FALSE(ini.ReadBool("n", "word", false));
  EXPECT_FALSE(ini.ReadBool("n", "zero", true));
  EXPECT_TRUE(ini.ReadBool("n", "dec", false));
  EXPECT_TRUE(ini.ReadBool("n", "allOnes", false));
  EXPECT_TRUE(ini.ReadBool("n", "missing", true));
}

// Names match without regard to ASCII case and surrounding blanks; the first
// of duplicated sections and keys wins; comments, lines without "=" and lines
// before the first section are never keys.
TEST(IniRead, StructureAndNameMatching) {
  TempTree tree;
  TZunIniFile ini(tree.Write("s.ini",
                             "top=outside\n"
                             "[Main]\n"
                             "Key=first\n"
                             "; comment=not a key\n"
                             "  ;indented=not a key\n"
                             "no equals sign\n"
                             "  Spaced Key   =  v  \n"
                             "key=second\n"
                             "=no name\n"
                             "Zeta=z\n"
                             "alpha=a\n"
                             "  [  Other Section  ]  trailing text\n"
                             "x=1\n"
                             "[MAIN]\n"
                             "Key=third\n"
                             "hidden=h\n"
                             "[Empty]\n"));
  EXPECT_EQ(ini.ReadString("main", "KEY", "d"), "first");
  EXPECT_EQ(ini.ReadString(" MAIN ", " key ", "d"), "first");
  EXPECT_EQ(ini.ReadString("main", "spaced key", "d"), "v");
  EXPECT_EQ(ini.ReadString("other section", "X", "d"), "1");
  EXPECT_EQ(ini.ReadString("Main", "hidden", "d"), "d");
  EXPECT_EQ(ini.ReadString("Main", "no equals sign", "d"), "d");
  EXPECT_EQ(ini.ReadString("", "top", "d"), "d");
  EXPECT_EQ(ini.ReadString("Ma", "Key", "d"), "d");
  EXPECT_EQ(ini.ReadString("Main", "Ke", "d"), "d");
  EXPECT_EQ(ini.ReadString("Main", "", "d"), "no name");

  EXPECT_EQ(ini.ReadSections(), (QStringList{"Main", "Other Section", "Empty"}));
  EXPECT_EQ(ini.ReadSection("MAIN"), (QStringList{"Key", "Spaced Key", "Zeta", "alpha"}));
  EXPECT_EQ(ini.ReadSectionValues("main"),
            (QStringList{"Key=first", "Spaced Key=v", "Zeta=z", "alpha=a"}));
  EXPECT_TRUE(ini.ReadSection("Empty").isEmpty());
  EXPECT_TRUE(ini.ReadSection("nowhere").isEmpty());

  EXPECT_TRUE(ini.SectionExists("EMPTY"));
  EXPECT_FALSE(ini.SectionExists("nowhere"));
  EXPECT_TRUE(ini.ValueExists("main", "ZETA"));
  EXPECT_FALSE(ini.ValueExists("main", "hidden"));
  EXPECT_FALSE(ini.ValueExists("Empty", "x"));
}

// Names no key line can carry find nothing, even where the file seems to hold
// such text (a lone CR ends a line, so "a\rb=cr" is the lines "a" and "b=cr").
TEST(IniRead, NamesThatCannotBeWrittenGiveTheDefault) {
  TempTree tree;
  TZunIniFile ini(tree.Write("r.ini",
                             "[s]\n"
                             "a\rb=cr\n"
                             "a=b=c\n"
                             "[t]x]\n"
                             "k=1\n"));
  EXPECT_EQ(ini.ReadString("s", "a", "d"), "b=c");
  EXPECT_EQ(ini.ReadString("s", "a=b", "d"), "d");
  EXPECT_EQ(ini.ReadString("s", "a\rb", "d"), "d");
  EXPECT_EQ(ini.ReadString("s", "b", "d"), "cr");
  EXPECT_EQ(ini.ReadString("s", "", "d"), "d");
  EXPECT_EQ(ini.ReadString("t]x", "k", "d"), "d");
  EXPECT_EQ(ini.ReadString("t", "k", "d"), "1");
  EXPECT_FALSE(ini.SectionExists("t]x"));
  EXPECT_FALSE(ini.ValueExists("s", "a\rb"));
}

// Lines as the profile functions split them, the empty key, and the default
// given back without its trailing blanks.
TEST(IniRead, LineBreaksEmptyKeyAndDefaults) {
  const struct {
    const char* name;
    QByteArray file;
    const char* key;
    QString def;
    QString expected;
  } cases[] = {
      {"CR-only breaks", "[x]\rj=0\r[s]\rk=v\rn=w\r", "n", "d", "w"},
      {"CR-only breaks, first key", "[s]\rk=v\r", "k", "d", "v"},
      {"mixed breaks", "[s]\nk=v\r\nn=w\rm=u\n", "m", "d", "u"},
      {"value ending in CR CR LF", "[s]\r\nk=v\r\r\nn=w\r\n", "k", "d", "v"},
      {"key after a CR CR LF line", "[s]\r\nk=v\r\r\nn=w\r\n", "n", "d", "w"},
      {"CR inside a value ends it", "[s]\nk=v\rw=z\n", "w", "d", "z"},
      {"empty key finds \"=v\"", "[s]\nk=1\n=v\n", "", "d", "v"},
      {"blank key finds \" = v\"", "[s]\n = v \n", "  ", "d", "v"},
      {"empty key, no such line", "[s]\nk=1\n", "", "d", "d"},
      {"default loses trailing blanks", "[s]\n", "k", "  de f \t ", "  de f"},
      {"all-blank default is empty", "[s]\n", "k", "   ", ""},
      {"default of a missing file section", "", "k", "x ", "x"},
      {"found value is not the default", "[s]\nk= v \n", "k", "d  ", "v"},
  };
  for (const auto& c : cases) {
    TempTree tree;
    TZunIniFile ini(tree.Write("b.ini", c.file));
    EXPECT_EQ(ini.ReadString("s", c.key, c.def), c.expected) << c.name;
  }
}

// Sections and keys of a file with CR-only breaks; the empty key is found by
// name but not listed.
TEST(IniRead, ReadSectionOfCrOnlyFile) {
  TempTree tree;
  TZunIniFile ini(tree.Write("c.ini", "[s]\ra=1\r=2\rb=3\r\r\n[t]\rc=4\r"));
  EXPECT_EQ(ini.ReadSections(), QStringList({"s", "t"}));
  EXPECT_EQ(ini.ReadSectionValues("s"), QStringList({"a=1", "b=3"}));
  EXPECT_EQ(ini.ReadString("s", "", "d"), "2");
  EXPECT_TRUE(ini.ValueExists("s", ""));
}
