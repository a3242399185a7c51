// Starting, stopping and the hand-over: what the owner's thread sees while a
// transfer runs, and that no path through the handlers can deadlock.

#include <QElapsedTimer>
#include <QThread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

#include "download_fixture.h"

namespace {

// The all-ones 32-bit value, which is -1 stored as a quint32; it is the code expected for failures
// that carry no HTTP status.
constexpr quint32 kMinus1 = 4294967295u;

class DownloadControl : public DownloadTest {
protected:
  // The server sends half the file, then goes silent.
  void Stall() { server->SetMode(TLoopbackMode::lmStallHalfway); }
};

// The refused start must not reach the server or create its file. The first run keeps going until
// the explicit Stop.
TEST_F(DownloadControl, SecondStartWhileBusyIsRefusedAndLeavesTheRunAlone) {
  Stall();
  StartAndWaitForProgress(kBodySize / 2);
  EXPECT_FALSE(download.DownloadFile(QStringLiteral("http://127.0.0.1/other.bin"), tree.Path("other.bin")));
  EXPECT_TRUE(download.Busy());
  EXPECT_EQ(server->Requests().size(), 1u);
  download.Stop();
  EXPECT_EQ(events, (std::vector<std::string>{"start", "process", "stopped"}));
  EXPECT_FALSE(QFile::exists(tree.Path("other.bin")));
}

// Stop must raise nothing both before any run has started and after a run has already completed.
TEST_F(DownloadControl, StopWhenIdleRaisesNothing) {
  download.Stop();
  EXPECT_TRUE(events.empty());
  RunToEnd();
  events.clear();
  download.Stop();
  EXPECT_TRUE(events.empty());
}

// The server stays silent after half the body, so Stop must cut a blocked read short instead of
// waiting for data.
TEST_F(DownloadControl, StopDuringAStallEndsPromptlyKeepsTheRecordAndResumes) {
  Stall();
  StartAndWaitForProgress(kBodySize / 2);
  QElapsedTimer timer;
  timer.start();
  download.Stop();
  EXPECT_LT(timer.elapsed(), 2000);
  EXPECT_FALSE(download.Busy());
  EXPECT_EQ(events, (std::vector<std::string>{"start", "process", "stopped"}));
  // Nothing follows the stop, not even later.
  QCoreApplication::processEvents();
  EXPECT_EQ(events.back(), "stopped");
  // With kBodySize 300000, the record holds count 150000 and total 300000, and the file holds
  // exactly those 150000 bytes.
  EXPECT_EQ(RecordFile(), RecordBytes(kBodySize / 2, kBodySize));
  EXPECT_EQ(LocalBytes(), Bytes(body).first(kBodySize / 2));

  server->SetMode(TLoopbackMode::lmHonour);
  RunToEnd();
  // The next run resumes from the recorded count, here bytes=150000-.
  EXPECT_EQ(server->Requests().back().Range, "bytes=" + std::to_string(kBodySize / 2) + "-");
  EXPECT_EQ(events.back(), "completed " + std::to_string(kBodySize));
  EXPECT_EQ(LocalBytes(), Bytes(body));
}

TEST_F(DownloadControl, StopFromInsideAProgressHandlerDoesNotDeadlock) {
  // Clears itself first so that only the first progress event stops the run. Busy must be false as
  // soon as Stop returns, even while it is called from inside the handler.
  onProcessExtra = [this](quint32) {
    onProcessExtra = nullptr;
    download.Stop();
    EXPECT_FALSE(download.Busy());
  };
  ASSERT_TRUE(download.DownloadFile(Url(), Local()));
  ASSERT_TRUE(SpinUntil([this] { return !events.empty() && events.back() == "stopped"; }));
  // The run ended at the stop: no completion or error arrives afterwards.
  SpinUntil([] { return false; }, 200);
  EXPECT_EQ(events, (std::vector<std::string>{"start", "process", "stopped"}));
  RunToEnd();
  EXPECT_EQ(events.back(), "completed " + std::to_string(kBodySize));
  EXPECT_EQ(LocalBytes(), Bytes(body));
}

// The restart is issued while the 404 error is still being handled, so DownloadFile must already
// accept a new run at that point.
TEST_F(DownloadControl, RestartFromInsideTheErrorHandlerRuns) {
  server->SetMode(TLoopbackMode::lmNotFound);
  onErrorExtra = [this] {
    onErrorExtra = nullptr;
    server->SetMode(TLoopbackMode::lmHonour);
    EXPECT_TRUE(download.DownloadFile(Url(), Local()));
  };
  ASSERT_TRUE(download.DownloadFile(Url(), Local()));
  ASSERT_TRUE(SpinUntil([this] { return !events.empty() && events.back().rfind("completed", 0) == 0; }));
  EXPECT_EQ(events, (std::vector<std::string>{"start", "error 404", "start", "process",
                                              "completed " + std::to_string(kBodySize)}));
}

// Every progress event throws. The run must end in an error with the -1 code, and the file must
// hold exactly as many body bytes as the record names.
TEST_F(DownloadControl, ExceptionInAHandlerFailsTheTransferAndKeepsWhatWasWritten) {
  onProcessExtra = [](quint32) { throw std::runtime_error("handler failed"); };
  RunToEnd();
  EXPECT_EQ(events, (std::vector<std::string>{"start", "process", "error " + std::to_string(kMinus1)}));
  const std::optional<TZunResumeState> state = TZunResumeRecord(Record()).Read();
  ASSERT_TRUE(state);
  EXPECT_EQ(LocalBytes(), Bytes(body).first(state->Count));

  onProcessExtra = nullptr;
  RunToEnd();
  EXPECT_EQ(events.back(), "completed " + std::to_string(kBodySize));
  EXPECT_EQ(LocalBytes(), Bytes(body));
}

TEST_F(DownloadControl, StopServesAnEventThatIsWaitingForTheOwner) {
  // The worker hands over its start event, which nobody serves until Stop.
  ASSERT_TRUE(download.DownloadFile(Url(), Local()));
  // Blocks the owner's thread, so the worker's start event cannot be delivered before Stop is
  // called.
  QThread::msleep(300);
  download.Stop();
  EXPECT_EQ(events, (std::vector<std::string>{"start", "stopped"}));
}

// Destroying a downloader mid-transfer must return within 2 s and raise neither stopped nor error,
// not even once pending events are processed.
TEST_F(DownloadControl, DestroyingTheComponentEndsTheTransferQuietly) {
  Stall();
  auto local = std::make_unique<TZunHttpDownload>();
  local->SetResumeBroken(true);
  local->SetLoopbackPort(server->Port());
  int progress = 0;
  int after = 0;
  local->OnProcess = [&](TZunHttpDownload*, qint32, qint32, const QString&, const QString&, quint32, quint32,
                         quint32) { ++progress; };
  local->OnStopped = [&](TZunHttpDownload*) { ++after; };
  local->OnError = [&](TZunHttpDownload*, qint32, qint32, const QString&, const QString&, quint32, bool&) { ++after; };
  ASSERT_TRUE(local->DownloadFile(Url(), Local()));
  ASSERT_TRUE(SpinUntil([&] { return progress > 0; }));
  QElapsedTimer timer;
  timer.start();
  local.reset();
  EXPECT_LT(timer.elapsed(), 2000);
  QCoreApplication::processEvents();
  EXPECT_EQ(after, 0);
}

TEST_F(DownloadControl, WithoutResumeBrokenNoRecordIsKeptAndAnOldFileIsReplaced) {
  download.SetResumeBroken(false);
  // Puts 600000 bytes at the name, twice the body's size. After the run the file must hold exactly
  // the body, so the old contents are replaced rather than overwritten only in part.
  tree.Write(QStringLiteral("out/Setup.exe"), QByteArray(kBodySize * 2, 'x'));
  tree.Write(QStringLiteral("out/Setup.exe.rb"), RecordBytes(1000, kBodySize));
  RunToEnd();
  EXPECT_EQ(server->Requests().back().Range, "");
  EXPECT_EQ(events.back(), "completed " + std::to_string(kBodySize));
  EXPECT_EQ(LocalBytes(), Bytes(body));
  // A record it does not use is not its to touch either.
  EXPECT_EQ(RecordFile(), RecordBytes(1000, kBodySize));
}

// Binds with port zero so that the system picks a free loopback port, reads that port back, then
// closes the socket, leaving nobody listening on it.
int UnusedLoopbackPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof(address);
  ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(fd);
  return ntohs(address.sin_port);
}

TEST_F(DownloadControl, AddressesThatCannotBeFetchedFailWithTheirCodes) {
  struct Row {
    QString url;
    quint16 port;
    quint32 code;
  };
  const Row rows[] = {
      {QStringLiteral("127.0.0.1"), server->Port(), 12007},           // no "/": no server name
      {QStringLiteral("http://user@127.0.0.1/a"), server->Port(), 12007},
      {QStringLiteral("http://127.0.0.1:8080/a"), server->Port(), 12007},
      {QStringLiteral("http://127.0.0.1/a"), quint16(UnusedLoopbackPort()), 12029},  // nobody listens
      {QStringLiteral("http://[::1]/a"), quint16(UnusedLoopbackPort()), 12029},      // nor on IPv6
  };
  // The loopback port is set for each row, and expectedUrl is set so that OnStart's URL check
  // matches the row's address.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.url.toStdString());
    download.SetLoopbackPort(row.port);
    expectedUrl = row.url;
    events.clear();
    ASSERT_TRUE(download.DownloadFile(row.url, Local()));
    ASSERT_TRUE(SpinUntil([this] { return !download.Busy(); }));
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), "error " + std::to_string(row.code));
  }
  // No row may reach the test server: the first three fail on their address, and the last two are
  // sent to a port where nobody listens.
  EXPECT_TRUE(server->Requests().empty());
}

}  // namespace
