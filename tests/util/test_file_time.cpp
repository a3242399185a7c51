#include "util/file_time.h"

#include "support/scoped_env.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>

namespace {

TFileTime Utc(int y, int mo, int d, int h, int mi) {
  return FileTimeFromUtc(QDateTime(QDate(y, mo, d), QTime(h, mi), QTimeZone::utc()));
}

// Sets TZ for the scope of a test.
class ScopedTimeZone {
public:
  explicit ScopedTimeZone(const char* tz) : tz_(std::in_place, "TZ", tz) { tzset(); }
  ~ScopedTimeZone() {
    tz_.reset();
    tzset();
  }

private:
  std::optional<ScopedEnv> tz_;
};

}  // namespace

TEST(FileTime, KnownEpochs) {
  EXPECT_EQ(Utc(1970, 1, 1, 0, 0), 116444736000000000LL);
  EXPECT_EQ(Utc(1601, 1, 1, 0, 0), 0);
  EXPECT_TRUE(IsZeroFileTime(0));
  EXPECT_FALSE(IsZeroFileTime(1));
  EXPECT_FALSE(IsZeroFileTime(TFileTime(1) << 32));
}

TEST(FileTime, DiffMsTruncatesTowardZero) {
  EXPECT_EQ(FileTimeDiffMs(25000, 0), 2);
  EXPECT_EQ(FileTimeDiffMs(0, 25000), -2);
  EXPECT_EQ(FileTimeDiffMs(Utc(2010, 3, 1, 0, 10), Utc(2010, 2, 28, 23, 50)), 20 * 60 * 1000);
}

TEST(FileTime, DaysBetweenCountsCalendarDays) {
  struct Case { TFileTime a, b; qint64 days; };
  const Case cases[] = {
      {Utc(2010, 3, 1, 0, 10), Utc(2010, 2, 28, 23, 50), 1},
      {Utc(2010, 2, 28, 23, 50), Utc(2010, 3, 1, 0, 10), -1},
      {Utc(2010, 2, 28, 0, 0), Utc(2010, 2, 28, 23, 59), 0},
      {Utc(2012, 3, 1, 12, 0), Utc(2012, 2, 28, 12, 0), 2},  // leap year
      {Utc(2011, 1, 1, 0, 0), Utc(2010, 1, 1, 0, 0), 365},
      {0, Utc(2010, 1, 1, 0, 0), 0},                           // nothing recorded
      {Utc(2010, 1, 1, 0, 0), 0, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(DaysBetween(c.a, c.b), c.days);
}

TEST(FileTime, LocalDateTimeFollowsTimeZoneRules) {
  ScopedTimeZone tz("Europe/Berlin");
  // Winter: UTC+1; summer: UTC+2.
  const QDateTime winter = FileTimeToLocalDateTime(Utc(2020, 1, 15, 12, 0));
  const QDateTime summer = FileTimeToLocalDateTime(Utc(2020, 7, 15, 12, 0));
  EXPECT_EQ(winter.time(), QTime(13, 0));
  EXPECT_EQ(summer.time(), QTime(14, 0));
  EXPECT_EQ(winter.toUTC(), QDateTime(QDate(2020, 1, 15), QTime(12, 0), QTimeZone::utc()));
}

TEST(FileTime, CurrentTimeIsNow) {
  const TFileTime now = CurrentUtcFileTime();
  const TFileTime qtNow = FileTimeFromUtc(QDateTime::currentDateTimeUtc());
  EXPECT_LT(std::llabs(FileTimeDiffMs(now, qtNow)), 2000);
}
