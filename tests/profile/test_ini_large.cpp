#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "profile/ini_file.h"
#include "support/temp_tree.h"

TEST(IniLarge, MegabyteLine) {
  TempTree tree;
  const QByteArray big(1 << 20, 'a');
  const QString path = tree.Write("line.ini", "[s]\nbig=" + big + "\nk=v\n");
  TZunIniFile ini(path);
  EXPECT_EQ(ini.ReadString("s", "big", "").size(), big.size());
  EXPECT_EQ(ini.ReadString("s", "k", ""), "v");
  ASSERT_TRUE(ini.WriteString("s", "k", "w"));
  EXPECT_EQ(tree.Read("line.ini"), "[s]\nbig=" + big + "\nk=w\n");
}

// A 10 MB file is parsed once, in linear time, and then answers from memory
// until it changes on disk.
TEST(IniLarge, TenMegabytesParsedOnce) {
  QByteArray text;
  text.reserve(11 << 20);
  int sections = 0;
  while (text.size() < (10 << 20)) {
    text += "[Section" + QByteArray::number(sections++) + "]\r\n";
    for (int k = 0; k < 100; ++k) {
      text += "Key" + QByteArray::number(k) + " = value of key " + QByteArray::number(k) +
              " in a long enough line\r\n";
    }
    text += "\r\n";
  }
  TempTree tree;
  const QString path = tree.Write("big.ini", text);
  const QString last = "section" + QString::number(sections - 1);

  TZunIniFile ini(path);
  QElapsedTimer timer;
  timer.start();
  EXPECT_EQ(ini.ReadString(last, "KEY99", ""), "value of key 99 in a long enough line");
  const qint64 parseMs = timer.elapsed();
  // Generous for sanitizer builds; a quadratic parse takes minutes.
  EXPECT_LT(parseMs, 15000);

  // 1000 reads from memory take less than one parse; parsing again on each
  // call would not get far in that time.
  timer.restart();
  int reads = 0;
  for (; reads < 1000 && timer.elapsed() <= parseMs + 50; ++reads) {
    ASSERT_TRUE(ini.ValueExists("Section" + QString::number(reads % sections), "key5"));
  }
  const qint64 readsMs = timer.elapsed();
  EXPECT_EQ(reads, 1000) << "parse " << parseMs << " ms";
  EXPECT_EQ(ini.ReadSections().size(), sections);
  EXPECT_EQ(ini.ReadSection(last).size(), 100);

  timer.restart();
  ASSERT_TRUE(ini.WriteString("Section0", "Key0", "changed"));
  const qint64 writeMs = timer.elapsed();
  const QByteArray oldLine = "Key0 = value of key 0 in a long enough line";
  const qsizetype at = text.indexOf(oldLine);
  EXPECT_EQ(tree.Read("big.ini"), text.left(at) + "Key0=changed" + text.mid(at + oldLine.size()));
  std::printf("10 MB, %d sections: parse %lld ms, 1000 reads %lld ms, one write %lld ms\n",
              sections, static_cast<long long>(parseMs), static_cast<long long>(readsMs),
              static_cast<long long>(writeMs));
}
