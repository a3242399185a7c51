// The name pool gives every text back exactly: one-byte and two-byte units,
// lone surrogates (the lossless form of names that are not UTF-8), texts
// that end a block or need one of their own, and after copying to a new pool.
#include <gtest/gtest.h>

#include <QString>
#include <vector>

#include "util/name_pool.h"

namespace {

std::vector<QString> Samples() {
  std::vector<QString> samples = {QString(), QStringLiteral("a.tmp"), QStringLiteral("caf\u00e9.tmp"),
                                  QStringLiteral("\u4e2d.tmp"), QString(QChar(0xDCE9)) + QStringLiteral(".tmp"),
                                  QStringLiteral("\u00ff\u0100")};
  // Enough short texts to fill several blocks, with one-byte and two-byte
  // texts alternating so that wide units land at odd offsets too.
  for (int i = 0; i < 20000; ++i)
    samples.push_back((i % 3 ? QStringLiteral("f") : QStringLiteral("\u4e2d")) + QString::number(i));
  samples.insert(samples.begin() + 7000, QString(70000, u'x'));      // larger than a block
  samples.insert(samples.begin() + 9000, QString(40000, u'\u4e2d'));  // larger in bytes only
  return samples;
}

TEST(NamePool, TextsComeBackExactlyAlsoAfterACopy) {
  const std::vector<QString> samples = Samples();
  TNamePool pool;
  std::vector<TNamePool::TPlace> places;
  for (const QString& text : samples) places.push_back(pool.Add(text));
  TNamePool copy;
  std::vector<TNamePool::TPlace> copied;
  for (TNamePool::TPlace place : places) copied.push_back(copy.Copy(pool, place));
  for (size_t i = 0; i < samples.size(); ++i) {
    ASSERT_EQ(pool.Text(places[i]), samples[i]) << i;
    ASSERT_EQ(pool.Length(places[i]), samples[i].size()) << i;
    ASSERT_EQ(copy.Text(copied[i]), samples[i]) << i;
  }
  QString path = QStringLiteral("/t/");
  copy.AppendTo(path, copied[4]);
  EXPECT_EQ(path, QStringLiteral("/t/") + samples[4]);
}

}  // namespace
