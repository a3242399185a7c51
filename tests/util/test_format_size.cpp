#include <QLocale>
#include <QString>

#include <gtest/gtest.h>

#include <limits>

#include "util/format_size.h"
#include "support/scoped_locale.h"

namespace {

// Sizes are written with the regional decimal separator, so each test pins the
// default locale and puts the previous one back.
class FormatSizeTest : public ::testing::Test {
protected:
  const ScopedDefaultLocale locale_{QLocale(QLocale::English, QLocale::UnitedStates)};
};

TEST_F(FormatSizeTest, PicksTheUnitByThreshold) {
  constexpr qint64 kTera = 1LL << 40;
  const struct {
    qint64 size;
    const char* expected;
  } cases[] = {
      {0, "0 bytes"},
      {1023, "1023 bytes"},
      {-5, "-5 bytes"},
      {-2000000, "-2000000 bytes"},
      {std::numeric_limits<qint64>::min(), "-9223372036854775808 bytes"},
      {1024, "1.00 KB"},
      {1536, "1.50 KB"},
      {1152, "1.13 KB"},        // 1.125 exactly: a half goes away from zero
      {1664, "1.63 KB"},        // 1.625
      {1034, "1.01 KB"},        // 1.009765625
      {1048575, "1024.00 KB"},  // just below the MB threshold rounds up
      {1048576, "1.00 MB"},
      {1073741823, "1024.00 MB"},
      {1073741824, "1.00 GB"},
      {5 * kTera, "5120.00 GB"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatSize(c.size).toStdString(), c.expected) << c.size;
  }
}

TEST_F(FormatSizeTest, ThirtyTwoBitSizes) {
  EXPECT_EQ(FormatSize32(-5), QStringLiteral("-5 bytes"));
  EXPECT_EQ(FormatSize32(std::numeric_limits<qint32>::max()), QStringLiteral("2.00 GB"));
}

TEST_F(FormatSizeTest, UsesTheRegionalDecimalSeparator) {
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  EXPECT_EQ(FormatSize(1536), QStringLiteral("1,50 KB"));
  EXPECT_EQ(FormatSize(3 * 1048576 / 2), QStringLiteral("1,50 MB"));
}

}  // namespace
