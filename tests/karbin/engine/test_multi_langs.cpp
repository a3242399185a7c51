// Language files of the installer: the hash table, the escapes, the font
// parts, and loading and selecting real files.

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>
#include <unistd.h>

#include <vector>

#include "karbin/engine/hash_table.h"
#include "karbin/engine/lang_font.h"
#include "karbin/engine/lang_text.h"
#include "karbin/engine/multi_langs.h"
#include "profile/ini_file.h"
#include "support/temp_tree.h"
#include "support/utf16_bytes.h"

namespace {

// Each instance adds one to the shared counter and takes it away when destroyed, so a test can see
// from one int which objects the table has deleted.
struct Counted : TZunObject {
  explicit Counted(int& ALive) : live(ALive) { ++live; }
  ~Counted() override { --live; }
  int& live;
};

// The hash rotates the 32-bit value left by two bits and combines the next character: for "abc",
// ((97*4)+98)*4+99 = 2043.
TEST(HashTable, HashOfAndBucket) {
  TZunHashTable table(false);
  EXPECT_EQ(table.HashOf(QStringLiteral("abc")), 2043u);
  EXPECT_EQ(table.BucketOf(QStringLiteral("abc")), 3u);
  // The empty string leaves the starting value 0.
  EXPECT_EQ(table.HashOf(QString()), 0u);
  // A rotation, not a shift: the top bits come round again.
  EXPECT_EQ(table.HashOf(QString(QChar(0xC000)) + QString(15, QChar(0))), 0x3000u);
}

TEST(HashTable, NewestEntryWinsKeysMatchExactlyAndOwnedObjectsAreFreed) {
  int live = 0;
  {
    // `true` makes the table own its objects: it deletes them on Clear and on destruction.
    TZunHashTable table(true);
    table.Add(QStringLiteral("Key"), QStringLiteral("old"));
    table.Add(QStringLiteral("Key"), QStringLiteral("new"));
    EXPECT_EQ(table.GetValue(QStringLiteral("Key")), QStringLiteral("new"));
    // Lookups compare keys exactly, so "key" and "KEY" miss the entry stored as "Key".
    EXPECT_EQ(table.GetValue(QStringLiteral("key")), QString());
    EXPECT_EQ(table.Lookup(QStringLiteral("KEY")), nullptr);

    auto* first = new Counted(live);
    auto* second = new Counted(live);
    table.AddObject(QStringLiteral("1"), first);
    table.AddObject(QStringLiteral("1"), second);
    EXPECT_EQ(table.GetObject(QStringLiteral("1")), second);
    EXPECT_EQ(live, 2);  // the hidden one stays until Clear
    table.Clear();
    EXPECT_EQ(live, 0);
    EXPECT_EQ(table.GetValue(QStringLiteral("Key")), QString());
    // This object is never cleared by hand; the destructor at the end of the scope must free it
    // for live to be back at 0.
    table.AddObject(QStringLiteral("2"), new Counted(live));
  }
  EXPECT_EQ(live, 0);

  int kept = 0;
  Counted notOwned(kept);
  {
    // A table built with `false` must not delete what it holds: deleting a stack object would be
    // undefined behaviour, and kept stays 1.
    TZunHashTable table(false);
    table.AddObject(QStringLiteral("x"), &notOwned);
  }
  EXPECT_EQ(kept, 1);
}

TEST(DecodeText, EscapesInTheirOrderAndAnyLetterCase) {
  struct Row {
    QString in;
    QString out;
  };
  // Traces: "#35N" gives '#' from the number, and that '#' with the N forms a newline; "#Back" is
  // "#B", a space, then "ack"; "#99" is "#9", a tab, then "9", so only known numbers count and not
  // any code; an unknown escape such as "#x" is left as written.
  const Row rows[] = {
      {QStringLiteral("Downloading is in progress.#NAre you sure you want to close?"),
       QStringLiteral("Downloading is in progress.\nAre you sure you want to close?")},
      {QStringLiteral("##N"), QStringLiteral("\n")},  // "##" first, then the "#N" it forms
      {QStringLiteral("#35N"), QStringLiteral("\n")},
      {QStringLiteral("#n#b#(tm)#t#r"), QStringLiteral("\n \u2122\t\r")},
      {QStringLiteral("#Back"), QStringLiteral(" ack")},
      {QStringLiteral("Copyright #(C) 2024"), QStringLiteral("Copyright \u00A9 2024")},
      {QStringLiteral("#169#174#8482#(r)"), QStringLiteral("\u00A9\u00AE\u2122\u00AE")},
      {QStringLiteral("#13#10#32#9"), QStringLiteral("\r\n \t")},
      {QStringLiteral("#99"), QStringLiteral("\t9")},
      {QStringLiteral("100 % #x"), QStringLiteral("100 % #x")},
      // Only ASCII letters fold: a dotless or accented letter is no escape.
      {QStringLiteral("#\u0131#\u00D1"), QStringLiteral("#\u0131#\u00D1")},
  };
  for (const Row& row : rows) EXPECT_EQ(DecodeText(row.in), row.out) << row.in.toStdString();
}

// Records what a font applies.
struct RecordingTarget : TZunFontTarget {
  QString name;
  qint32 size = -1;
  TZunFontStyles style;
  // Both the sentinel colour and the size of -1 are overwritten in every row, so ApplyTo sets
  // colour and size even when the spec gives neither.
  TZunColor color = 0x12345678;
  void SetName(const QString& AName) override { name = AName; }
  void SetSize(qint32 APoints) override { size = APoints; }
  void SetStyle(const TZunFontStyles& AStyle) override { style = AStyle; }
  void SetColor(TZunColor AColor) override { color = AColor; }
  // Charset, orientation and pitch are not checked here.
  void SetCharset(quint8) override {}
  void SetOrientation(qint32) override {}
  void SetPitch(TZunFontPitch) override {}
};

TEST(LangFont, PartsAreReadOneByOneAndBadPartsKeepTheDefault) {
  struct Row {
    QString spec;
    QString name;
    TZunColor color;
    qint32 size;
    TZunFontStyles style;
  };
  const TZunFontStyles none;
  const TZunFontStyles bold{true, false, false, false};
  const TZunColor black = TZunLangFont::kDefaultColor;
  const qint32 eight = TZunLangFont::kDefaultSize;
  // Parts are split on ';' and read one at a time. A space before a style name or inside a number
  // rejects that part. A missing bracket still counts the styles. "-1" and nine hex digits are no
  // colour, while FFFFFFFF is. A negative size is taken, and 2147483648 overflows qint32 and falls
  // back to the default.
  const Row rows[] = {
      {QStringLiteral("Arial;FF0000;9;[fsBold,fsItalic]"), QStringLiteral("Arial"), 0xFF0000, 9,
       {true, true, false, false}},
      {QStringLiteral("Arial;FF0000;9;[fsBold, fsItalic]"), QStringLiteral("Arial"), 0xFF0000, 9, bold},
      {QStringLiteral("Arial;0000ff;12;[FSBOLD,fsunderline,fsStrikeOut]"), QStringLiteral("Arial"), 0x0000FF, 12,
       {true, false, true, true}},
      {QStringLiteral("Arial"), QStringLiteral("Arial"), black, eight, none},
      {QStringLiteral(" Arial ;zz;big;fsBold"), QStringLiteral(" Arial "), black, eight, bold},
      {QStringLiteral("X;-1;-5;[]"), QStringLiteral("X"), black, -5, none},
      {QStringLiteral("X; FF;9 ;[fsBold"), QStringLiteral("X"), black, eight, bold},
      {QStringLiteral("X;123456789;;"), QStringLiteral("X"), black, eight, none},
      {QStringLiteral("X;FFFFFFFF;2147483648;[,,]"), QStringLiteral("X"), 0xFFFFFFFF, eight, none},
      {QStringLiteral(";;;;;"), QString(), black, eight, none},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.spec.toStdString());
    RecordingTarget target;
    TZunLangFont::FromSpec(row.spec).ApplyTo(target);
    EXPECT_EQ(target.name, row.name);
    EXPECT_EQ(target.color, row.color);
    EXPECT_EQ(target.size, row.size);
    EXPECT_EQ(target.style, row.style);
  }
}

// A language component with the built-ins of a small window.
class MultiLangsTest : public ::testing::Test {
protected:
  MultiLangsTest() {
    // Assigning either event already runs the handler, so the count is reset below once both are
    // set.
    langs.SetOnLanguageChanged([this](TZunMultiLangs*) { ++changes; });
    langs.SetOnMakeDefault([](TZunMultiLangs* ASender) {
      ASender->AddString(QStringLiteral("String.Process.Start"), QStringLiteral("Start downloading..."));
      ASender->AddString(QStringLiteral("String.MsgText.CloseQuery"),
                         QStringLiteral("Downloading is in progress.#NAre you sure you want to close?"));
      ASender->AddString(QStringLiteral("String.Process.Error"), QStringLiteral("Error(%d)."));
      // Font id 1: Tahoma, colour 0, 12 points, bold.
      ASender->AddFont(1, QStringLiteral("Tahoma"), 0, 12, {true, false, false, false});
      ASender->AssignFont(QStringLiteral("FormQXMain.lblTitle.Font"), 1);
    });
    changes = 0;
  }

  // A UTF-16 LE file with BOM, as the shipped ones are.
  QString WriteLang(const QString& AName, const QString& AText) {
    return tree.Write(AName, Utf16LeWithBom(AText));
  }
  QString Selected(const QString& APath) {
    // "?" as the fallback tells a missing key apart from a written "0" or "1".
    return TZunIniFile(APath).ReadString(QStringLiteral("HEAD"), QStringLiteral("Selected"), QStringLiteral("?"));
  }

  TempTree tree;
  TZunMultiLangs langs;
  int changes = 0;
};

TEST_F(MultiLangsTest, AssigningTheEventsFillsAndAppliesTheBuiltIns) {
  TZunMultiLangs fresh;
  std::vector<std::string> calls;
  fresh.SetOnLanguageChanged([&](TZunMultiLangs*) { calls.push_back("changed"); });
  fresh.SetOnMakeDefault([&](TZunMultiLangs* ASender) {
    calls.push_back("defaults");
    ASender->AddString(QStringLiteral("k"), QStringLiteral("v"));
  });
  // Setting OnLanguageChanged fires it once; setting OnMakeDefault runs the defaults and then
  // fires the change again.
  EXPECT_EQ(calls, (std::vector<std::string>{"changed", "defaults", "changed"}));
  EXPECT_EQ(langs.GetString(QStringLiteral("String.MsgText.CloseQuery")),
            QStringLiteral("Downloading is in progress.\nAre you sure you want to close?"));
  EXPECT_EQ(langs.GetFont(QStringLiteral("FormQXMain.lblTitle.Font"))->Size(), 12);
  const FormatArg code = FormatArg::Int(-1);
  EXPECT_EQ(langs.FormatString(QStringLiteral("String.Process.Error"), {&code, 1}), QStringLiteral("Error(-1)."));
  EXPECT_EQ(langs.FormatString(QStringLiteral("String.Process.Start"), {}), QStringLiteral("Start downloading..."));
  const FormatArg text = FormatArg::Text(QStringLiteral("x"));
  // A text argument for "%d" does not fit the format, and the result is an empty string.
  EXPECT_EQ(langs.FormatString(QStringLiteral("String.Process.Error"), {&text, 1}), QString());
}

TEST_F(MultiLangsTest, AFileOverridesWhatItHasAndNothingElse) {
  // The file sets a header, three strings, three fonts and two font assignments in UTF-16 with
  // CRLF lines.
  const QString file = WriteLang(QStringLiteral("Langs/1031/Karbin.ini"), QStringLiteral(
      "[HEAD]\r\nLCID=1031\r\nCode=de\r\nName=Deutsch\r\n"
      "[LANG_ITEMS]\r\nString.Process.Start=  \"Download startet...\"  \r\n"
      "string.process.error=Fehler(%d).\r\nString.Extra=#(C) ##N\r\n"
      "[FONT_RES]\r\n1=Arial;0000FF;9;[fsItalic]\r\n01=Courier;0;20;\r\n2=   \r\n"
      "[FONT_SET]\r\nFormQXMain.lblDesc.Font=01\r\nFormQXMain.lblHome.Font=x\r\n"));

  EXPECT_TRUE(langs.LoadLanguageFile(file));

  // Spaces and the surrounding quotes are stripped from the value.
  EXPECT_EQ(langs.GetString(QStringLiteral("String.Process.Start")), QStringLiteral("Download startet..."));
  // A key spelled in another case is another key.
  EXPECT_EQ(langs.GetString(QStringLiteral("String.Process.Error")), QStringLiteral("Error(%d)."));
  EXPECT_EQ(langs.GetString(QStringLiteral("String.Extra")), QStringLiteral("\u00A9 \n"));
  EXPECT_EQ(langs.GetString(QStringLiteral("String.MsgText.CloseQuery")),
            QStringLiteral("Downloading is in progress.\nAre you sure you want to close?"));
  // The file's font 1 hides the built-in one.
  const TZunLangFont* title = langs.GetFont(QStringLiteral("FormQXMain.lblTitle.Font"));
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->Name(), QStringLiteral("Arial"));
  EXPECT_EQ(title->Color(), 0x0000FFu);
  // "01" is stored as written but looked up as the number 1 -> "1".
  EXPECT_EQ(langs.GetFont(QStringLiteral("FormQXMain.lblDesc.Font")), title);
  // "2=   " holds only spaces, so no font 2 is made.
  EXPECT_EQ(langs.GetFontById(2), nullptr);
  // "x" is no number, so the assignment finds no font.
  EXPECT_EQ(langs.GetFont(QStringLiteral("FormQXMain.lblHome.Font")), nullptr);
  EXPECT_NE(langs.Fonts().GetObject(QStringLiteral("01")), nullptr);

  ASSERT_EQ(langs.Languages().size(), 1u);
  EXPECT_EQ(langs.Languages()[0]->Name(), QStringLiteral("Deutsch"));
  EXPECT_EQ(langs.Languages()[0]->Code(), QStringLiteral("de"));
  EXPECT_EQ(langs.Languages()[0]->LCID(), QStringLiteral("1031"));
  EXPECT_TRUE(langs.Languages()[0]->Selected());
  // Loading the file marks it selected in the file itself.
  EXPECT_EQ(Selected(file), QStringLiteral("1"));
  EXPECT_EQ(changes, 2);  // once listing it, once selecting it
  // The file stays UTF-16 after "Selected" was written.
  EXPECT_TRUE(tree.Read(QStringLiteral("Langs/1031/Karbin.ini")).startsWith("\xFF\xFE"));
}

TEST_F(MultiLangsTest, AMissingFileChangesNothing) {
  // A missing file still returns true but adds no language, fires no change and leaves the
  // built-in texts.
  EXPECT_TRUE(langs.LoadLanguageFile(tree.Path(QStringLiteral("Langs/0/Karbin.ini"))));
  EXPECT_EQ(changes, 0);
  EXPECT_TRUE(langs.Languages().empty());
  EXPECT_EQ(langs.SelectedIndex(), -1);
  EXPECT_EQ(langs.GetString(QStringLiteral("String.Process.Start")), QStringLiteral("Start downloading..."));
}

TEST_F(MultiLangsTest, ListingAndSelectingMoveTheSelectedMark) {
  const QString en = WriteLang(QStringLiteral("en.ini"), QStringLiteral("[HEAD]\r\nSelected=0\r\n[LANG_ITEMS]\r\nk=en\r\n"));
  const QString de = WriteLang(QStringLiteral("de.ini"), QStringLiteral("[HEAD]\r\nSelected=1\r\n[LANG_ITEMS]\r\nk=de\r\n"));

  langs.LoadLanguages({en, de});
  // The file marked Selected=1 wins, even when it is not the first in the list.
  EXPECT_EQ(langs.SelectedIndex(), 1);
  EXPECT_EQ(langs.GetString(QStringLiteral("k")), QStringLiteral("de"));
  EXPECT_EQ(changes, 1);

  EXPECT_TRUE(langs.SelectLanguage(0));
  EXPECT_EQ(langs.GetString(QStringLiteral("k")), QStringLiteral("en"));
  EXPECT_EQ(Selected(en), QStringLiteral("1"));
  EXPECT_EQ(Selected(de), QStringLiteral("0"));
  EXPECT_FALSE(langs.Languages()[1]->Selected());

  // An index out of range returns false and keeps both the selection and the change count.
  EXPECT_FALSE(langs.SelectLanguage(2));
  EXPECT_FALSE(langs.SelectLanguage(-1));
  EXPECT_EQ(langs.SelectedIndex(), 0);
  EXPECT_EQ(changes, 2);

  // None marked: the first is read.
  TZunIniFile(en).WriteString(QStringLiteral("HEAD"), QStringLiteral("Selected"), QStringLiteral("0"));
  // A plain 8-bit file with LF lines and no HEAD section is still read.
  const QString unmarked = tree.Write(QStringLiteral("x.ini"), "[LANG_ITEMS]\nk=x\n");
  langs.LoadLanguages({unmarked, en});
  EXPECT_EQ(langs.SelectedIndex(), 0);
  EXPECT_EQ(langs.GetString(QStringLiteral("k")), QStringLiteral("x"));

  // An empty list clears both the languages and the selection.
  langs.LoadLanguages({});
  EXPECT_EQ(langs.SelectedIndex(), -1);
  EXPECT_TRUE(langs.Languages().empty());
}

TEST_F(MultiLangsTest, AReadOnlyLanguageFileStillApplies) {
  const QString file = WriteLang(QStringLiteral("ro.ini"), QStringLiteral("[LANG_ITEMS]\r\nString.Process.Start=Los\r\n"));
  QFile::setPermissions(file, QFile::ReadOwner);
  // The folder is made read-only as well, so writing "Selected" back fails; the file's own
  // permissions alone might not stop a rewrite through a new file.
  QFile::setPermissions(tree.Root(), QFile::ReadOwner | QFile::ExeOwner);
  const bool written = langs.LoadLanguageFile(file);
  // Write access is given back so the temporary tree can be removed.
  QFile::setPermissions(tree.Root(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_EQ(langs.GetString(QStringLiteral("String.Process.Start")), QStringLiteral("Los"));
  // The strings and both change events still arrive although the write failed.
  EXPECT_EQ(changes, 2);
  // Root may write anyway; otherwise the failed write is reported.
  if (::geteuid() != 0) {
    EXPECT_FALSE(written);
  }
}

TEST_F(MultiLangsTest, AHostileFileLoadsWithoutHarm) {
  // "banana" is not a valid Selected value, 200 000 '#' characters make an oversized text, and
  // 5000 keys follow.
  QString text = QStringLiteral("[HEAD]\r\nSelected=banana\r\n[LANG_ITEMS]\r\n");
  text += QStringLiteral("String.Process.Start=") + QString(200'000, QLatin1Char('#')) + QStringLiteral("\r\n");
  for (int i = 0; i < 5000; ++i) text += QStringLiteral("k%1=#(C)#N##%1\r\n").arg(i);
  text += QStringLiteral("[FONT_RES]\r\n");
  const char* garbage[] = {";;;;;;;;;;;;", "\x01\x02;\x7f;\x03;[", "A;$$$;0x;]]]]", "B;ffffffffff;99999999999;[fsBold",
                           "=;=;=;=", "C;-0;-0;[fsBold,fsBold,fsBold]"};
  int id = 0;
  // Six garbage specs get ids 0 to 5, and the line of 100 000 semicolons gets id 6.
  for (const char* spec : garbage) text += QStringLiteral("%1=%2\r\n").arg(id++).arg(QLatin1String(spec));
  text += QStringLiteral("%1=%2\r\n").arg(id).arg(QString(100'000, QLatin1Char(';')));
  text += QStringLiteral("[FONT_SET]\r\nx=99999999999999\r\ny=-1\r\nz=\r\n");
  const QString file = WriteLang(QStringLiteral("hostile.ini"), text);

  langs.LoadLanguageFile(file);
  // An absurd text is not taken; the built-in one stays.
  EXPECT_EQ(langs.GetString(QStringLiteral("String.Process.Start")), QStringLiteral("Start downloading..."));
  EXPECT_EQ(langs.GetString(QStringLiteral("k4999")), QStringLiteral("\u00A9\n#4999"));
  // Every garbage spec from 0 to 5 still gives a font, with the bad parts set to their defaults.
  for (int i = 0; i < id; ++i) EXPECT_NE(langs.GetFontById(i), nullptr) << i;
  EXPECT_EQ(langs.GetFont(QStringLiteral("x")), nullptr);
  // An overflowing number and -1 as font ids find no font.
  EXPECT_EQ(langs.GetFont(QStringLiteral("y")), nullptr);

  // Binary junk is no language file either.
  const QString junk = tree.Write(QStringLiteral("junk.ini"), QByteArray(4096, '\0') + QByteArray("\xFF\xFE[\x00", 4));
  langs.LoadLanguageFile(junk);
  EXPECT_EQ(langs.GetString(QStringLiteral("String.Process.Start")), QStringLiteral("Start downloading..."));
}

}  // namespace
