#include <gtest/gtest.h>

#include "profile/ini_file.h"
#include "profile/ini_fixture.h"
#include "support/temp_tree.h"
#include "support/utf16_bytes.h"

TEST(IniEncoding, Utf16ChineseRoundTrips) {
  TempTree tree;
  const QString path = tree.Write("zh.ini", Utf16LeWithBom(u"[语言]\r\n名称=简体中文\r\n"_qs));
  {
    TZunIniFile ini(path);
    EXPECT_EQ(ini.ReadString(u"语言"_qs, u"名称"_qs, ""), u"简体中文"_qs);
    ASSERT_TRUE(ini.WriteString(u"语言"_qs, u"作者"_qs, u"张三 😀"_qs));
    ASSERT_TRUE(ini.WriteString(u"字符串"_qs, "Title", u"清理"_qs));
  }
  EXPECT_EQ(
      tree.Read("zh.ini"),
      Utf16LeWithBom(u"[语言]\r\n名称=简体中文\r\n作者=张三 😀\r\n[字符串]\r\nTitle=清理\r\n"_qs));
  TZunIniFile reread(path);
  EXPECT_EQ(reread.ReadString(u"语言"_qs, u"作者"_qs, ""), u"张三 😀"_qs);
  EXPECT_EQ(reread.ReadSections(), (QStringList{u"语言"_qs, u"字符串"_qs}));
}

// What each byte sequence reads as tells which encoding the file was taken in.
TEST(IniEncoding, Detection) {
  const struct {
    const char* name;
    QByteArray value;
    QString expected;
  } cases[] = {
      {"UTF-8", "\xC3\xA9\xE4\xB8\xAD", u"é中"_qs},
      {"UTF-8 four bytes", "\xF0\x9F\x98\x80", u"😀"_qs},
      {"Latin-1 byte", "\xE9t\xE9", u"été"_qs},
      {"euro sign", "\x80", u"€"_qs},
      {"overlong slash", "\xC0\xAF", u"À¯"_qs},
      {"encoded surrogate", "\xED\xA0\x80", u"í\u00A0€"_qs},
      {"past U+10FFFF", "\xF4\x90\x80\x80", u"ô\u0090€€"_qs},
      {"truncated at the end", "\xE4\xB8", u"ä¸"_qs},
  };
  for (const auto& c : cases) {
    TempTree tree;
    TZunIniFile ini(tree.Write("d.ini", "[s]\nk=" + c.value + "\n"));
    EXPECT_EQ(ini.ReadString("s", "k", ""), c.expected) << c.name;
  }
}

// Every byte but the line breaks survives a read and a write of another key;
// the five bytes the code page leaves undefined read as the C1 controls of
// the same number and are written back as those bytes.
TEST(IniEncoding, Windows1252KeepsEveryByte) {
  QByteArray all;
  for (int b = 0; b < 256; ++b) {
    if (b != '\n' && b != '\r') all.append(char(b));
  }
  TempTree tree;
  const QByteArray original = "[s]\r\nall=" + all + "\r\n";
  TZunIniFile ini(tree.Write("ansi.ini", original));
  const QString read = ini.ReadString("s", "all", "");
  ASSERT_EQ(read.size(), all.size());
  auto at = [&](int byte) { return read[all.indexOf(char(byte))].unicode(); };
  EXPECT_EQ(at(0x00), 0x0000);
  EXPECT_EQ(at(0x7F), 0x007F);
  EXPECT_EQ(at(0x80), 0x20AC);
  EXPECT_EQ(at(0x81), 0x0081);
  EXPECT_EQ(at(0x8A), 0x0160);
  EXPECT_EQ(at(0x9D), 0x009D);
  EXPECT_EQ(at(0x9F), 0x0178);
  EXPECT_EQ(at(0xA0), 0x00A0);
  EXPECT_EQ(at(0xFF), 0x00FF);

  const QString undefined = u"€\u0081\u008D\u008F\u0090\u009DŸÿ"_qs;
  ASSERT_TRUE(ini.WriteString("s", "new", undefined));
  EXPECT_EQ(tree.Read("ansi.ini"), original + "new=\x80\x81\x8D\x8F\x90\x9D\x9F\xFF\r\n");
  EXPECT_EQ(TZunIniFile(ini.FileName()).ReadString("s", "new", ""), undefined);
}

// Text no encoder would make (an odd last byte of UTF-16, lone surrogates,
// NUL characters) is read without harm and kept byte for byte by a write of
// another line.
TEST(IniEncoding, DamagedTextSurvivesWritesElsewhere) {
  const QChar nul(u'\0');
  const QString high(QChar(char16_t(0xD800)));
  const QString low(QChar(char16_t(0xDC00)));
  const struct {
    const char* name;
    QByteArray before;
    QString section, key, value;
    QByteArray after;
    QString readKey, readValue;
  } cases[] = {
      {"odd byte after an unfinished line", Utf16LeWithBom(u"[s]\r\na=1"_qs) + "A", "s", "b", "2",
       Utf16LeWithBom(u"[s]\r\na=1\r\nb=2"_qs) + "A", "a", "1"},
      {"odd byte after a line break", Utf16LeWithBom(u"[s]\r\na=1\r\n"_qs) + "A", "t", "k", "v",
       Utf16LeWithBom(u"[s]\r\na=1\r\n[t]\r\nk=v\r\n"_qs) + "A", "a", "1"},
      {"lone surrogates", Utf16LeWithBom("[s]\r\nx=" + high + "\r\n" + low + "y=1\r\n"), "s", "z",
       "2", Utf16LeWithBom("[s]\r\nx=" + high + "\r\n" + low + "y=1\r\nz=2\r\n"), "x", high},
      {"NUL in UTF-16", Utf16LeWithBom("[s]\r\nn=a" + QString(nul) + "b\r\n"), "s", "z", "1",
       Utf16LeWithBom("[s]\r\nn=a" + QString(nul) + "b\r\nz=1\r\n"), "n", "a" + QString(nul) + "b"},
      {"NUL in UTF-8", QByteArray("[s]\nn=a\0b\n\0=z\n", 14), "s", "z", "1",
       QByteArray("[s]\nn=a\0b\n\0=z\nz=1\n", 18), "n", "a" + QString(nul) + "b"},
  };
  for (const auto& c : cases) {
    TempTree tree;
    TZunIniFile ini(tree.Write("x.ini", c.before));
    EXPECT_EQ(ini.ReadString("s", c.readKey, "default"), c.readValue) << c.name;
    EXPECT_TRUE(ini.WriteString(c.section, c.key, c.value)) << c.name;
    EXPECT_EQ(tree.Read("x.ini"), c.after) << c.name;
    EXPECT_EQ(TZunIniFile(ini.FileName()).ReadString(c.section, c.key, ""), c.value) << c.name;
  }
}

TEST(IniEncoding, Utf8MarkIsKept) {
  TempTree tree;
  TZunIniFile ini(tree.Write("bom.ini", "\xEF\xBB\xBF[s]\nk=\xC3\xA9\n"));
  EXPECT_EQ(ini.ReadSections(), QStringList{"s"});
  ASSERT_TRUE(ini.WriteString("s", "k", u"ü"_qs));
  EXPECT_EQ(tree.Read("bom.ini"), "\xEF\xBB\xBF[s]\nk=\xC3\xBC\n");
}
