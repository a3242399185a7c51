#include <gtest/gtest.h>

#include "options/app_options.h"
#include "options_fixture.h"

namespace {

// Expected lists may name the built-in extensions or the volume folders.
const QString kBuiltin = QStringLiteral("<builtin>");
const QString kVolumes = QStringLiteral("<volumes>");

struct LoadCase {
  const char* name;
  const char* body;  // inside <Options>; a body starting with "<?" or "<!" is the whole document
  bool result;
  const char* numbers;
  const char* exts;
  const char* dirs;
};

QByteArray DocFor(const char* body) {
  const QString text = QString::fromUtf8(body);
  if (text.startsWith(u"<?"_s) || text.startsWith(u"<!"_s)) return Utf16LeWithBom(text);
  return OptionsDoc(text);
}

constexpr const char* M = OptionsFixture::kMarkedNumbers;
constexpr const char* ME = OptionsFixture::kMarkedExts;
constexpr const char* MD = OptionsFixture::kMarkedDirs;

#define EXT_ITEM(text, rest) \
  "<ExtItem><FileTypesExt_Text>" text "</FileTypesExt_Text>" rest "</ExtItem>"
#define DIR_ITEM(text, rest) \
  "<DirItem><FileTypesDir_Text>" text "</FileTypesDir_Text>" rest "</DirItem>"
#define CLEANER(attrs, content) "<FilesCleaner " attrs ">" content "</FilesCleaner>"
#define ALL_ATTRS R"(ScanTypes="1" IgnoreInDays="-2" IgnoreOutDays="3" FileAttribute="4")"
#define ONE_DIR "<FileTypesDir>" DIR_ITEM("/x/", "") "</FileTypesDir>"
#define ONE_EXT "<FileTypesExt>" EXT_ITEM(".a", "") "</FileTypesExt>"

const LoadCase kLoadCases[] = {
    {"attributes without children load nothing",
     R"(<FilesCleaner ScanTypes="1" IgnoreInDays="2" IgnoreOutDays="3" FileAttribute="4"/>)"
     "<LastCleanTime>5</LastCleanTime>",
     true, M, ME, MD},
    {"only white space in the cleaner counts as no children",
     CLEANER(ALL_ATTRS, "\n  \t") "<LastCleanTime>5</LastCleanTime>", true, M, ME, MD},
    {"no cleaner element", "<LastCleanTime>5</LastCleanTime>", true, M, ME, MD},
    {"root without children", "", false, M, ME, MD},
    {"root with white space only", "\n   \n", false, M, ME, MD},
    {"missing flags start unchecked, with subfolders",
     CLEANER(ALL_ATTRS, ONE_EXT ONE_DIR) "<LastCleanTime>5</LastCleanTime>", true, "1 -2 3 4 5",
     ".a:00", "/x/:10"},
    {"items in document order, item names in any letter case, other nodes skipped",
     CLEANER(ALL_ATTRS,
             "<FileTypesExt>stray text<extitem><FileTypesExt_Text>.b</FileTypesExt_Text></extitem>"
             "<Other><FileTypesExt_Text>.no</FileTypesExt_Text></Other>"
             "<EXTITEM><FileTypesExt_Text>.c</FileTypesExt_Text>"
             "<FileTypesExt_Default>-1</FileTypesExt_Default></EXTITEM></FileTypesExt>" ONE_DIR),
     true, "1 -2 3 4 0", ".b:00|.c:01", "/x/:10"},
    {"an item with an empty text is dropped, a blank one kept",
     CLEANER(ALL_ATTRS,
             "<FileTypesExt>" EXT_ITEM(
                 "", "<FileTypesExt_Check>-1</FileTypesExt_Check>") "<ExtItem><FileTypesExt_Text/"
                                                                    "></ExtItem><ExtItem/"
                                                                    ">" EXT_ITEM(" ",
                                                                                 "") "</"
                                                                                     "FileTypesExt"
                                                                                     ">" ONE_DIR),
     true, "1 -2 3 4 0", " :00", "/x/:10"},
    {"a dropped item's flags are not read",
     CLEANER(ALL_ATTRS,
             "<FileTypesExt>" EXT_ITEM("", "<FileTypesExt_Check><b/></FileTypesExt_Check>")
                 EXT_ITEM(".a", "") "</FileTypesExt>" ONE_DIR),
     true, "1 -2 3 4 0", ".a:00", "/x/:10"},
    {"an empty extension list restores the built-in entries",
     CLEANER(ALL_ATTRS, "<FileTypesExt/>" ONE_DIR), true, "1 -2 3 4 0", "<builtin>", "/x/:10"},
    {"an extension list of white space restores the built-in entries",
     CLEANER(ALL_ATTRS, "<FileTypesExt>\n  </FileTypesExt>" ONE_DIR), true, "1 -2 3 4 0",
     "<builtin>", "/x/:10"},
    {"missing lists restore both defaults", CLEANER(ALL_ATTRS, "<Other/>"), true, "1 -2 3 4 0",
     "<builtin>", "<volumes>"},
    {"an empty folder list restores the volume folders",
     CLEANER(ALL_ATTRS, ONE_EXT "<FileTypesDir></FileTypesDir>"), true, "1 -2 3 4 0", ".a:00",
     "<volumes>"},
    {"a list of unknown elements ends up empty",
     CLEANER(ALL_ATTRS, "<FileTypesExt><Item/></FileTypesExt>" ONE_DIR), true, "1 -2 3 4 0", "",
     "/x/:10"},
    {"bad attributes keep their values",
     CLEANER(R"(ScanTypes="x" IgnoreInDays="2147483648" IgnoreOutDays="" FileAttribute="0x1F")",
             ONE_EXT ONE_DIR),
     true, "7 8 9 10 0", ".a:00", "/x/:10"},
    {"indented file",
     "\n  " CLEANER(
         ALL_ATTRS,
         "\n    <FileTypesExt>\n      " EXT_ITEM(
             ".a", "\n        ") "\n    </FileTypesExt>\n    " ONE_DIR
                                 "\n  ") "\n  <LastCleanTime>\n    5\n  </LastCleanTime>\n",
     true, "1 -2 3 4 5", ".a:00", "/x/:10"},
    {"the root's name is not checked",
     "<?xml version=\"1.0\"?><Settings>" CLEANER(ALL_ATTRS, ONE_EXT ONE_DIR) "</Settings>", true,
     "1 -2 3 4 0", ".a:00", "/x/:10"},
    {"a text element holding an element ends the load; what came before stays",
     CLEANER(ALL_ATTRS,
             "<FileTypesExt>" EXT_ITEM(".a", "")
                 EXT_ITEM(".b", "") "<ExtItem><FileTypesExt_Text>.c<i/></FileTypesExt_Text></"
                                    "ExtItem>" EXT_ITEM(
                                        ".d", "") "</FileTypesExt>" ONE_DIR) "<LastCleanTime>5</"
                                                                             "LastCleanTime>",
     false, "1 -2 3 4 5", ".a:00|.b:00", MD},
    {"a flag element holding two text nodes ends the load",
     CLEANER(ALL_ATTRS, ONE_EXT "<FileTypesDir>" DIR_ITEM("/a/", "") DIR_ITEM(
                            "/b/", "<FileTypesDir_Check>1<![CDATA[1]]></FileTypesDir_Check>")
                            DIR_ITEM("/c/", "") "</FileTypesDir>"),
     false, "1 -2 3 4 0", ".a:00", "/a/:10"},
    {"CDATA is text",
     CLEANER(
         ALL_ATTRS,
         "<FileTypesExt>" EXT_ITEM(
             "<![CDATA[.<&>]]>",
             "<FileTypesExt_Check><![CDATA[-1]]></FileTypesExt_Check>") "</FileTypesExt>" ONE_DIR),
     true, "1 -2 3 4 0", ".<&>:10", "/x/:10"},
    {"escaped characters",
     CLEANER(ALL_ATTRS, "<FileTypesExt>" EXT_ITEM("&lt;&amp;&gt;&#x263A;&#128512;",
                                                  "") "</FileTypesExt>" ONE_DIR),
     true, "1 -2 3 4 0", "<&>\u263A\U0001F600:00", "/x/:10"},
};

class LoadFromXml : public testing::TestWithParam<LoadCase> {};

TEST_P(LoadFromXml, LoadsWhatTheFileSays) {
  const LoadCase& c = GetParam();
  OptionsFixture f;
  const QString builtin = ExtDump(*f.options);
  const QString volumes = DirDump(*f.options);
  f.Mark();
  f.WriteFile(DocFor(c.body));

  EXPECT_EQ(f.options->LoadFromXML(), c.result);
  EXPECT_EQ(NumbersDump(*f.options), c.numbers);
  const QString exts = QString::fromUtf8(c.exts);
  const QString dirs = QString::fromUtf8(c.dirs);
  EXPECT_EQ(ExtDump(*f.options), exts == kBuiltin ? builtin : exts);
  EXPECT_EQ(DirDump(*f.options), dirs == kVolumes ? volumes : dirs);
}

INSTANTIATE_TEST_SUITE_P(Cases, LoadFromXml, testing::ValuesIn(kLoadCases),
                         [](const testing::TestParamInfo<LoadCase>& param) {
                           std::string name = param.param.name;
                           for (char& ch : name)
                             if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

TEST(LoadFromXmlFile, MissingFileChangesNothing) {
  OptionsFixture f;
  f.Mark();
  EXPECT_FALSE(f.options->LoadFromXML());
  EXPECT_EQ(NumbersDump(*f.options), OptionsFixture::kMarkedNumbers);
  EXPECT_EQ(ExtDump(*f.options), OptionsFixture::kMarkedExts);
  EXPECT_EQ(DirDump(*f.options), OptionsFixture::kMarkedDirs);
}

// A flag reads as true for any number but zero and the word "True" in any
// case, false for zero and "False"; anything else keeps the starting value
// (unchecked for an extension, with subfolders for a folder).
TEST(LoadFromXmlFile, FlagForms) {
  struct FlagCase {
    const char* text;
    int value;  // 1 true, 0 false, -1 starting value
  };
  const FlagCase cases[] = {
      {"True", 1},  {"true", 1},  {"TRUE", 1}, {"1", 1},      {"-1", 1},   {"2", 1},
      {"+3", 1},    {"0.5", 1},   {" -1 ", 1}, {"0", 0},      {"-0", 0},   {"0.00", 0},
      {"False", 0}, {"fAlSe", 0}, {"yes", -1}, {"no", -1},    {"", -1},    {"1.", -1},
      {".5", -1},   {"0x1", -1},  {"1e3", -1}, {"Truee", -1}, {"- 1", -1}, {"--1", -1},
  };
  for (const FlagCase& c : cases) {
    OptionsFixture f;
    const QString flag = QString::fromUtf8(c.text);
    f.WriteFile(
        OptionsDoc("<FilesCleaner><FileTypesExt><ExtItem><FileTypesExt_Text>.a</FileTypesExt_Text>"
                   u"<FileTypesExt_Check>"_s +
                   flag +
                   "</FileTypesExt_Check></ExtItem></FileTypesExt>"
                   "<FileTypesDir><DirItem><FileTypesDir_Text>/a/</FileTypesDir_Text>"
                   u"<FileTypesDir_IncludeSub>"_s +
                   flag +
                   "</FileTypesDir_IncludeSub></DirItem>"
                   u"</FileTypesDir></FilesCleaner>"_s));
    ASSERT_TRUE(f.options->LoadFromXML()) << c.text;
    EXPECT_EQ(f.options->ExtChecked(0), c.value == 1) << '"' << c.text << '"';
    EXPECT_EQ(f.options->DirIncludeSub(0), c.value != 0) << '"' << c.text << '"';
  }
}

// Signed fields take -2^31 .. 2^31-1; unsigned fields 0 .. 2^32-1 and also a
// negative 32-bit value as its bit pattern. Anything else keeps the value (7).
TEST(LoadFromXmlFile, NumberAttributeForms) {
  struct NumberCase {
    const char* text;
    const char* asSigned;
    const char* asUnsigned;
  };
  const NumberCase cases[] = {
      {"0", "0", "0"},
      {"42", "42", "42"},
      {"+42", "42", "42"},
      {" 42\t", "42", "42"},
      {"-1", "-1", "4294967295"},
      {"2147483647", "2147483647", "2147483647"},
      {"-2147483648", "-2147483648", "2147483648"},
      {"2147483648", "7", "2147483648"},
      {"4294967295", "7", "4294967295"},
      {"4294967296", "7", "7"},
      {"-2147483649", "7", "7"},
      {"99999999999999999999999", "7", "7"},
      {"", "7", "7"},
      {"x", "7", "7"},
      {"1.0", "7", "7"},
      {"0x10", "7", "7"},
      {"1 2", "7", "7"},
      {"+-1", "7", "7"},
      {"\xd9\xa3", "7", "7"},  // ARABIC-INDIC DIGIT THREE
  };
  for (const NumberCase& c : cases) {
    OptionsFixture f;
    f.Mark();
    f.options->SetIgnoreInDays(7);
    f.options->SetIgnoreOutDays(7);
    f.options->SetAppScanTypes(7);
    f.options->SetFileAttribute(7);
    const QString v = QString::fromUtf8(c.text).toHtmlEscaped();
    f.WriteFile(OptionsDoc(u"<FilesCleaner ScanTypes=\""_s + v + u"\" IgnoreInDays=\""_s + v +
                           u"\" IgnoreOutDays=\""_s + v + u"\" FileAttribute=\""_s + v +
                           u"\"><Other/></FilesCleaner>"_s));
    ASSERT_TRUE(f.options->LoadFromXML()) << c.text;
    const QString s = QString::fromUtf8(c.asSigned), u = QString::fromUtf8(c.asUnsigned);
    EXPECT_EQ(NumbersDump(*f.options), QStringLiteral("%1 %2 %2 %1 0").arg(u, s))
        << '"' << c.text << '"';
  }
}

// Anything but one text node with a 64-bit number reads as "never" (0),
// without failing the load.
TEST(LoadFromXmlFile, LastCleanTimeForms) {
  struct TimeCase {
    const char* element;
    qint64 time;
  };
  const TimeCase cases[] = {
      {"<LastCleanTime>133500000000000000</LastCleanTime>", 133500000000000000},
      {"<LastCleanTime>-5</LastCleanTime>", -5},
      {"<LastCleanTime>9223372036854775807</LastCleanTime>", 9223372036854775807},
      {"<LastCleanTime>-9223372036854775808</LastCleanTime>", -9223372036854775807 - 1},
      {"<LastCleanTime>9223372036854775808</LastCleanTime>", 0},
      {"<LastCleanTime>soon</LastCleanTime>", 0},
      {"<LastCleanTime></LastCleanTime>", 0},
      {"<LastCleanTime>1<x/></LastCleanTime>", 0},
      {"<LastCleanTime><x>1</x></LastCleanTime>", 0},
      {"", 0},
  };
  for (const TimeCase& c : cases) {
    OptionsFixture f;
    f.Mark();
    f.WriteFile(
        OptionsDoc(u"<FilesCleaner><Other/></FilesCleaner>"_s + QString::fromUtf8(c.element)));
    EXPECT_TRUE(f.options->LoadFromXML()) << c.element;
    EXPECT_EQ(f.options->LastCleanTime(), c.time) << c.element;
  }
}

}  // namespace
