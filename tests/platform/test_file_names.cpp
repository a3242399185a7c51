#include "platform/file_names.h"

#include <gtest/gtest.h>

#include <random>

using platform::NativeToText;
using platform::TextToNative;

TEST(FileNames, ValidUtf8DecodesAsUsual) {
  EXPECT_EQ(NativeToText("abc"), u"abc"_qs);
  EXPECT_EQ(NativeToText("\xC3\xA9t\xC3\xA9"), u"été"_qs);
  EXPECT_EQ(NativeToText("\xE4\xB8\xAD"), u"中"_qs);
  EXPECT_EQ(NativeToText("\xF0\x9F\x98\x80"), QString::fromUcs4(U"\U0001F600"));
}

TEST(FileNames, InvalidBytesBecomeLoneSurrogatesAndComeBack) {
  const QByteArray cases[] = {
      "\xFF",                    // never valid
      "a\x80z",                  // stray continuation byte
      "\xC3",                    // truncated sequence
      "\xC0\xAF",                // overlong "/"
      "\xED\xA0\x80",            // an encoded UTF-16 surrogate
      "\xED\xB2\x80",            // the encoding of U+DC80 itself must not decode to it
      "\xF4\x90\x80\x80",        // past U+10FFFF
      "\xE4\xB8",                // truncated CJK
      "ok\xE9t\xE9.txt",         // Latin-1 name
  };
  for (const QByteArray& bytes : cases) {
    const QString text = NativeToText(bytes);
    bool ok = false;
    EXPECT_EQ(TextToNative(text, &ok), bytes) << bytes.toHex().toStdString();
    EXPECT_TRUE(ok);
  }
  EXPECT_EQ(NativeToText("\xFF").at(0).unicode(), 0xDCFF);
}

TEST(FileNames, RandomBytesRoundTrip) {
  std::mt19937 rng(42);
  for (int round = 0; round < 2000; ++round) {
    QByteArray bytes(1 + int(rng() % 12), '\0');
    for (char& b : bytes) b = char(1 + rng() % 255);  // names never hold NUL
    ASSERT_EQ(TextToNative(NativeToText(bytes)), bytes) << bytes.toHex().toStdString();
  }
}

TEST(FileNames, TextNoNameCanCarryIsRefused) {
  const QString cases[] = {
      QString(QChar(u'\0')),
      QString(QChar(char16_t(0xD800))),         // lone high surrogate
      u"a"_qs + QChar(char16_t(0xDC10)),        // lone low surrogate below the escapes
  };
  for (const QString& text : cases) {
    bool ok = true;
    EXPECT_TRUE(TextToNative(text, &ok).isEmpty());
    EXPECT_FALSE(ok);
  }
}
