// The downloader's small rules: address splitting and the rate.

#include <gtest/gtest.h>

#include "karbin/engine/rate_sampler.h"
#include "karbin/engine/split_url.h"

namespace {

TEST(SplitUrl, SchemeIsOptionalAndCaseBlind) {
  struct Row {
    const char* url;
    const char* server;
    const char* object;
  };
  const Row rows[] = {
      {"server/dir/file.bin", "server", "/dir/file.bin"},
      {"HTTP://server/dir/file.bin", "server", "/dir/file.bin"},
      {"http://server/", "server", "/"},
      {"server", "", "server"},  // no "/": no server name, so no connection
      {"http://server", "", "server"},
      // Only a leading scheme is dropped.
      {"ftp://server/x/http://y", "ftp:", "//server/x/http://y"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.url);
    const TZunUrlParts parts = SplitUrl(QString::fromLatin1(row.url));
    EXPECT_EQ(parts.ServerName, QString::fromLatin1(row.server));
    EXPECT_EQ(parts.ObjectName, QString::fromLatin1(row.object));
  }
}

TEST(RateSampler, ZeroForTheFirstSecondThenRoundedBytesPerSecond) {
  TZunRateSampler sampler;
  sampler.Restart(5000, 1000);
  EXPECT_EQ(sampler.Sample(5000, 1000), 0u);
  EXPECT_EQ(sampler.Sample(5999, 900000), 0u);
  // 300 000 bytes in 1 500 ms.
  EXPECT_EQ(sampler.Sample(6500, 301000), 200000u);
  // Between samples the last rate repeats.
  EXPECT_EQ(sampler.Sample(7000, 999999), 200000u);
  // 1 000 bytes in 3 000 ms = 333.33 -> 333; 2 000 in 3 000 = 666.67 -> 667.
  EXPECT_EQ(sampler.Sample(9500, 302000), 333u);
  EXPECT_EQ(sampler.Sample(12500, 304000), 667u);
}

TEST(RateSampler, TickCounterWrapAndHugeCountsStayExact) {
  TZunRateSampler sampler;
  sampler.Restart(0xFFFFFF00u, 0);
  // 0x100 + 1744 = 2000 ms across the wrap, 4 000 000 000 bytes.
  EXPECT_EQ(sampler.Sample(1744, 4000000000u), 2000000000u);
  // A resumed transfer starts from its earlier count.
  sampler.Restart(0, 3000000000u);
  EXPECT_EQ(sampler.Sample(1000, 3000000100u), 100u);
}

}  // namespace
