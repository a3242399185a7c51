#include <gtest/gtest.h>

#include "localisation/convert_escapes.h"

namespace {

struct EscapeCase {
  const char* name;
  QString from;
  QString to;
};

QString Units(const char16_t* text, qsizetype size) {
  return QString::fromUtf16(text, size);
}

QString Decoded(const QString& text) {
  return ConvertEscapes(text, TEscapeDirection::edDecode);
}
QString Encoded(const QString& text) {
  return ConvertEscapes(text, TEscapeDirection::edEncode);
}

}  // namespace

TEST(ConvertEscapes, Decoding) {
  const EscapeCase cases[] = {
      {"line break", u"a\\nb"_qs, u"a\r\nb"_qs},
      {"tab vt bs ff", u"\\t\\v\\b\\f"_qs, Units(u"\t\v\b\f", 4)},
      {"code 0", u"a\\0b"_qs, Units(u"a\0b", 3)},
      {"double backslash", u"C:\\\\temp"_qs, u"C:\\temp"_qs},
      {"unknown letter stays", u"a\\rb\\x"_qs, u"a\\rb\\x"_qs},
      {"upper-case letter is no escape", u"\\N\\T"_qs, u"\\N\\T"_qs},
      {"trailing backslash", u"end\\"_qs, u"end\\"_qs},
      {"backslash before escape after unknown", u"\\q\\n"_qs, u"\\q\r\n"_qs},
      {"three backslashes then n", u"\\\\\\n"_qs, u"\\\r\n"_qs},
      {"hand-written folder", u"C:\\temp\\new\\data"_qs, u"C:\temp\r\new\\data"_qs},
      {"empty", QString(), QString()},
  };
  for (const EscapeCase& c : cases) EXPECT_EQ(Decoded(c.from), c.to) << c.name;
}

TEST(ConvertEscapes, Encoding) {
  const EscapeCase cases[] = {
      {"CR LF", u"a\r\nb"_qs, u"a\\nb"_qs},
      {"lone CR", u"a\rb"_qs, u"a\\nb"_qs},
      {"lone LF", u"a\nb"_qs, u"a\\nb"_qs},
      {"LF CR is two breaks", u"a\n\rb"_qs, u"a\\n\\nb"_qs},
      {"controls", Units(u"\t\b\v\f", 4), u"\\t\\b\\v\\f"_qs},
      {"backslash", u"C:\\new"_qs, u"C:\\\\new"_qs},
      // A raw 0 would cut the value short in the file.
      {"code 0", Units(u"a\0b", 3), u"a\\0b"_qs},
      {"other characters", u"完成 %d [%s]"_qs, u"完成 %d [%s]"_qs},
      {"empty", QString(), QString()},
  };
  for (const EscapeCase& c : cases) EXPECT_EQ(Encoded(c.from), c.to) << c.name;
}

// Encoding then decoding gives the text back, except that every lone CR and
// lone LF comes back as CR LF.
TEST(ConvertEscapes, RoundTrip) {
  const EscapeCase cases[] = {
      {"two lines", u"Cleaning now, please wait...\r\n%d files are cleaned. [%s]"_qs, {}},
      {"backslash n as text", u"C:\\new\\table"_qs, {}},
      {"all controls", Units(u"\t\b\v\f\0x", 6), {}},
      {"trailing backslash", u"end\\"_qs, {}},
      {"lone CR", u"a\rb"_qs, u"a\r\nb"_qs},
      {"lone LF", u"a\nb"_qs, u"a\r\nb"_qs},
      {"backslash then zero", u"\\0"_qs, {}},
  };
  for (const EscapeCase& c : cases) {
    const QString expected = c.to.isNull() ? c.from : c.to;
    EXPECT_EQ(Decoded(Encoded(c.from)), expected) << c.name;
  }
}
