// The downloader against a real HTTP server on 127.0.0.1: each row pairs a
// server behaviour with what the local folder holds before the run.

#include <QDir>
#include <QRegularExpression>

#include "download_fixture.h"

namespace {

constexpr quint32 S = DownloadTest::kBodySize;  // size of the file on the server
constexpr quint32 N = 100000;                    // bytes of an earlier attempt
constexpr quint32 kMinus1 = 4294967295u;

enum class LocalState {
  lsNothing,
  lsPartial,        // N bytes and a record of N
  lsChangedTotal,   // as lsPartial, but the record remembers another total
  lsRecordLonger,   // the record names more bytes than the file holds
  lsRecordShorter,  // the file holds more bytes than the record names
  lsRecordOnly,     // a record without its file
  lsComplete,       // every byte, but the record was never removed
};

struct Case {
  const char* name;
  TLoopbackHttpServer::THandler server;
  LocalState local;
  std::vector<std::string> events;
  std::string range;                   // Range header sent, empty for none
  std::optional<quint32> fileBytes;    // the local file holds the body's first bytes; none: no file
  std::optional<QByteArray> record;    // none: no record
  bool nextStartCompletes = false;     // with a well-behaved server
};

std::string Completed(quint32 ASize) { return "completed " + std::to_string(ASize); }
std::string Error(quint32 ACode) { return "error " + std::to_string(ACode); }

TLoopbackHttpServer::THandler Mode(TLoopbackMode AMode) { return TLoopbackHttpServer::HandlerOf(AMode); }

// Claims a body of 5 GB and hangs up after the head.
TLoopbackReply HugeLength(const TLoopbackRequest&, const TLoopbackBody&) {
  TLoopbackReply reply;
  reply.BodyLength = 5000000000ull;
  reply.CloseAfter = 0;
  return reply;
}

std::vector<Case> Cases() {
  using enum LocalState;
  using enum TLoopbackMode;
  const std::string resumeN = "bytes=" + std::to_string(N) + "-";
  return {
      {"fresh 200", Mode(lmHonour), lsNothing, {"start", "process", Completed(S)}, "", S, std::nullopt},
      {"resume 206", Mode(lmHonour), lsPartial, {"start", "process", Completed(S)}, resumeN, S, std::nullopt},
      {"200 to a range request", Mode(lmIgnoreRange), lsPartial, {"start", Error(200)}, resumeN, std::nullopt,
       std::nullopt, true},
      {"206 from the wrong start", Mode(lmWrongStart), lsPartial, {"start", Error(kMinus1)}, resumeN, std::nullopt,
       std::nullopt, true},
      {"file changed on the server", Mode(lmHonour), lsChangedTotal, {"start", Error(kMinus1)}, resumeN,
       std::nullopt, std::nullopt, true},
      {"404", Mode(lmNotFound), lsNothing, {"start", Error(404)}, "", std::nullopt, RecordBytes(0, 0)},
      {"no length", Mode(lmNoLength), lsNothing, {"start", "process", Error(kMinus1)}, "", S, RecordBytes(S, 0)},
      {"dropped half-way", Mode(lmDropHalfway), lsNothing, {"start", "process", Error(kMinus1)}, "", S / 2,
       RecordBytes(S / 2, S), true},
      {"416", Mode(lmUnsatisfiable), lsPartial, {"start", Error(416)}, resumeN, std::nullopt, std::nullopt, true},
      {"record longer than file", Mode(lmHonour), lsRecordLonger, {"start", "process", Completed(S)}, "", S,
       std::nullopt},
      {"record shorter than file", Mode(lmHonour), lsRecordShorter, {"start", "process", Completed(S)}, resumeN, S,
       std::nullopt},
      {"record without file", Mode(lmHonour), lsRecordOnly, {"start", "process", Completed(S)}, "", S, std::nullopt},
      {"complete but record left", Mode(lmHonour), lsComplete, {"start", Completed(S)},
       "bytes=" + std::to_string(S) + "-", S, std::nullopt},
      {"length of 4 GiB or more", &HugeLength, lsNothing, {"start", Error(kMinus1)}, "", std::nullopt,
       RecordBytes(0, 0)},
  };
}

class DownloadCases : public DownloadTest {
protected:
  void Prepare(LocalState AState) {
    const QByteArray whole = Bytes(body);
    switch (AState) {
      case LocalState::lsNothing:
        return;
      case LocalState::lsPartial:
        return WriteLocal(whole.first(N), RecordBytes(N, S));
      case LocalState::lsChangedTotal:
        return WriteLocal(whole.first(N), RecordBytes(N, S + 1));
      case LocalState::lsRecordLonger:
        return WriteLocal(whole.first(N / 2), RecordBytes(N, S));
      case LocalState::lsRecordShorter:
        return WriteLocal(whole.first(N) + QByteArray(5000, 'x'), RecordBytes(N, S));
      case LocalState::lsRecordOnly:
        tree.Write(QStringLiteral("out/Setup.exe.rb"), RecordBytes(N, S));
        return;
      case LocalState::lsComplete:
        return WriteLocal(whole, RecordBytes(S, S));
    }
  }
  void WriteLocal(const QByteArray& ALocal, const QByteArray& ARecord) {
    tree.Write(QStringLiteral("out/Setup.exe"), ALocal);
    tree.Write(QStringLiteral("out/Setup.exe.rb"), ARecord);
  }
};

TEST_F(DownloadCases, ServerBehaviourAgainstLocalState) {
  for (const Case& row : Cases()) {
    SCOPED_TRACE(row.name);
    QDir(tree.Path(QStringLiteral("out"))).removeRecursively();
    server->SetHandler(row.server);
    const size_t requestsBefore = server->Requests().size();
    Prepare(row.local);

    RunToEnd();

    EXPECT_EQ(events, row.events);
    EXPECT_FALSE(busyInFinalEvent);
    const std::vector<TLoopbackRequest> requests = server->Requests();
    ASSERT_EQ(requests.size(), requestsBefore + 1);
    EXPECT_EQ(requests.back().Range, row.range);
    EXPECT_EQ(requests.back().Target, "/dir/Setup.exe");
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^ZunHttpDownload_-?\\d+_Agent$"))
                    .match(QString::fromStdString(requests.back().UserAgent))
                    .hasMatch());
    EXPECT_EQ(LocalExists(), row.fileBytes.has_value());
    if (row.fileBytes) {
      EXPECT_EQ(LocalBytes(), Bytes(body).first(*row.fileBytes));
    }
    EXPECT_EQ(RecordExists(), row.record.has_value());
    if (row.record) {
      EXPECT_EQ(RecordFile(), *row.record);
    }

    if (row.nextStartCompletes) {
      server->SetMode(TLoopbackMode::lmHonour);
      RunToEnd();
      EXPECT_EQ(events.back(), Completed(S));
      EXPECT_EQ(LocalBytes(), Bytes(body));
      EXPECT_FALSE(RecordExists());
    }
  }
}

}  // namespace
