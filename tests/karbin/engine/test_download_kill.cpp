// A download killed with SIGKILL at random moments, again and again: the
// record must never name bytes the file lacks, and the next run must end with
// a byte-identical file.

#include <QFile>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <random>

#include "karbin/engine/resume_record.h"
#include "support/loopback_http_server.h"
#include "support/temp_tree.h"

namespace {

constexpr uint64_t kSize = 24ull << 20;

// The first ACount bytes of the file are the body's.
::testing::AssertionResult HoldsPrefix(const QString& APath, const TLoopbackBody& ABody, uint64_t ACount) {
  QFile file(APath);
  if (!file.open(QIODevice::ReadOnly)) return ::testing::AssertionFailure() << "cannot open the local file";
  if (uint64_t(file.size()) < ACount)
    return ::testing::AssertionFailure() << "file holds " << file.size() << " bytes, record names " << ACount;
  std::string expected;
  for (uint64_t done = 0; done < ACount;) {
    const uint64_t count = std::min<uint64_t>(1 << 20, ACount - done);
    const QByteArray got = file.read(qint64(count));
    expected = ABody.Slice(done, count);
    if (got != QByteArray(expected.data(), qsizetype(count)))
      return ::testing::AssertionFailure() << "wrong bytes in the MiB at " << done;
    done += count;
  }
  return ::testing::AssertionSuccess();
}

TEST(DownloadKill, KilledAtRandomMomentsTheNextRunStillEndsByteIdentical) {
  const TLoopbackBody body = TLoopbackBody::Pattern(kSize);
  TLoopbackHttpServer server(body);
  // About a second per whole transfer, so that most kills land inside one.
  server.SetHandler([](const TLoopbackRequest& ARequest, const TLoopbackBody& ABody) {
    TLoopbackReply reply = TLoopbackHttpServer::Honour(ARequest, ABody);
    reply.BlockPauseMs = 2;
    return reply;
  });
  TempTree tree;
  const QString local = tree.Path(QStringLiteral("Setup.exe"));
  const QStringList arguments = {QStringLiteral("http://127.0.0.1/Setup.exe"), local,
                                 QString::number(server.Port())};
  const unsigned seed = std::random_device()();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delayMs(0, 700);

  int killedMidway = 0;
  for (int i = 0; i < 10; ++i) {
    QProcess child;
    child.start(QStringLiteral(KARBIN_DOWNLOAD_CHILD), arguments);
    ASSERT_TRUE(child.waitForStarted());
    QThread::msleep(delayMs(random));
    child.kill();
    ASSERT_TRUE(child.waitForFinished());

    const std::optional<TZunResumeState> state = TZunResumeRecord(TZunResumeRecord::PathFor(local)).Read();
    // A record of 0 bytes may precede its file.
    if (!state || state->Count == 0) continue;
    EXPECT_TRUE(HoldsPrefix(local, body, state->Count)) << "after kill " << i;
    if (state->Count > 0 && state->Count < kSize) ++killedMidway;
  }
  // The kills must really have hit transfers in progress.
  EXPECT_GE(killedMidway, 3);

  QProcess last;
  last.start(QStringLiteral(KARBIN_DOWNLOAD_CHILD), arguments);
  ASSERT_TRUE(last.waitForFinished(120000));
  EXPECT_EQ(last.exitCode(), 0) << last.readAllStandardError().toStdString();
  EXPECT_EQ(QFile(local).size(), qint64(kSize));
  EXPECT_TRUE(HoldsPrefix(local, body, kSize));
  EXPECT_FALSE(QFile::exists(TZunResumeRecord::PathFor(local)));
}

}  // namespace
