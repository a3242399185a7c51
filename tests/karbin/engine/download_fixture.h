/*
 * Builds a random body from a fixed seed, serves it from a loopback server, and points a
 * downloader at that server with resume turned on. Wire installs handlers that check each event's
 * arguments and append a short text to events. OnProgress also checks, on every progress event,
 * that the record on disk agrees with the count. RunToEnd and StartAndWaitForProgress clear events
 * and lastCurrent before each run. Tests can act from inside the handlers through onProcessExtra
 * and onErrorExtra.
 */
#pragma once

// A downloader wired to a loopback server and a temporary folder, recording
// its events as short texts ("start", "completed 1234", "error 404", ...).

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "karbin/engine/http_download.h"
#include "karbin/engine/resume_record.h"
#include "support/loopback_http_server.h"
#include "support/spin_until.h"
#include "support/temp_tree.h"

// The same seed always gives the same bytes, so the body is the same in every test. Only the low
// byte of each generator output is kept.
inline std::string RandomBytes(size_t ASize, unsigned ASeed) {
  std::mt19937 random(ASeed);
  std::string bytes(ASize, '\0');
  for (char& c : bytes) c = char(random() & 0xFF);
  return bytes;
}

inline QByteArray Bytes(const std::string& AText) { return QByteArray(AText.data(), qsizetype(AText.size())); }

// Builds the 8-byte record layout: the count, then the total, each as little-endian 32 bits. For
// example, RecordBytes(1000, 300000) gives E8 03 00 00 E0 93 04 00.
inline QByteArray RecordBytes(quint32 ACount, quint32 ATotal) {
  QByteArray bytes(8, '\0');
  qToLittleEndian(ACount, bytes.data());
  qToLittleEndian(ATotal, bytes.data() + 4);
  return bytes;
}

class DownloadTest : public ::testing::Test {
public:
  static constexpr size_t kBodySize = 300 * 1000;

protected:
  DownloadTest() : body(RandomBytes(kBodySize, 7)) {
    server = std::make_unique<TLoopbackHttpServer>(TLoopbackBody::FromBytes(body));
    download.SetResumeBroken(true);
    download.SetLoopbackPort(server->Port());
    Wire();
  }

  void Wire() {
    download.OnStart = [this](TZunHttpDownload* ASender, qint32 AIndex, qint32 ACount, const QString& AUrl,
                              const QString& AFile) {
      EXPECT_EQ(ASender, &download);
      EXPECT_EQ(AIndex, 0);
      EXPECT_EQ(ACount, 0);
      EXPECT_EQ(AUrl, expectedUrl);
      EXPECT_EQ(AFile, Local());
      events.push_back("start");
    };
    download.OnProcess = [this](TZunHttpDownload*, qint32, qint32, const QString&, const QString&, quint32 ACurrent,
                                quint32 ATotal, quint32) {
      OnProgress(ACurrent, ATotal);
      if (onProcessExtra) onProcessExtra(ACurrent);
    };
    download.OnFileCompleted = [this](TZunHttpDownload*, qint32, qint32, const QString&, const QString&,
                                      quint32 ASize) {
      // Taken inside the final event; the tests expect false, meaning the downloader is already
      // idle when it raises completion or error.
      busyInFinalEvent = download.Busy();
      events.push_back("completed " + std::to_string(ASize));
    };
    download.OnError = [this](TZunHttpDownload*, qint32, qint32, const QString&, const QString&, quint32 ACode,
                              bool& AContinueNext) {
      busyInFinalEvent = download.Busy();
      // The downloader hands this flag in as false, and the tests rely on that.
      EXPECT_FALSE(AContinueNext);
      events.push_back("error " + std::to_string(ACode));
      if (onErrorExtra) onErrorExtra();
    };
    download.OnStopped = [this](TZunHttpDownload*) { events.push_back("stopped"); };
  }

  // Every progress: counts only grow, and the record never names a byte the
  // file does not hold yet.
  void OnProgress(quint32 ACurrent, quint32 ATotal) {
    // A run of progress events collapses into a single "process" entry, so the expected sequences
    // do not depend on how many chunks arrived.
    if (events.empty() || events.back() != "process") events.push_back("process");
    EXPECT_GT(ACurrent, lastCurrent);
    // The first event of a resumed run also counts the bytes already held.
    if (lastCurrent != 0) {
      EXPECT_LE(ACurrent - lastCurrent, 64u * 1024) << "one event per chunk of up to 64 KiB";
    }
    lastCurrent = ACurrent;
    // Only a resuming downloader keeps a record. The record must already hold this event's count
    // and total, and the file must be at least that long.
    if (download.ResumeBroken()) {
      const std::optional<TZunResumeState> state = TZunResumeRecord(Record()).Read();
      ASSERT_TRUE(state);
      EXPECT_EQ(state->Count, ACurrent);
      EXPECT_EQ(state->Total, ATotal);
      EXPECT_GE(QFile(Local()).size(), qint64(ACurrent));
    }
  }

  QString Url() const { return QStringLiteral("http://127.0.0.1/dir/Setup.exe"); }
  QString Local() const { return tree.Path(QStringLiteral("out/Setup.exe")); }
  QString Record() const { return TZunResumeRecord::PathFor(Local()); }
  QByteArray LocalBytes() const { return tree.Read(QStringLiteral("out/Setup.exe")); }
  QByteArray RecordFile() const { return tree.Read(QStringLiteral("out/Setup.exe.rb")); }
  bool LocalExists() const { return QFile::exists(Local()); }
  bool RecordExists() const { return QFile::exists(Record()); }

  // Starts a run and waits until it has ended.
  void RunToEnd() {
    events.clear();
    lastCurrent = 0;
    ASSERT_TRUE(download.DownloadFile(Url(), Local()));
    // Fails the test if the downloader is still busy when SpinUntil gives up.
    ASSERT_TRUE(SpinUntil([this] { return !download.Busy(); }));
  }
  void StartAndWaitForProgress(quint32 AAtLeast) {
    events.clear();
    lastCurrent = 0;
    ASSERT_TRUE(download.DownloadFile(Url(), Local()));
    ASSERT_TRUE(SpinUntil([&] { return lastCurrent >= AAtLeast; }));
  }

  TempTree tree;
  std::string body;
  std::unique_ptr<TLoopbackHttpServer> server;
  TZunHttpDownload download;
  std::vector<std::string> events;
  quint32 lastCurrent = 0;
  // Starts true, so a run that never raises completion or error fails the EXPECT_FALSE check.
  bool busyInFinalEvent = true;
  // Tests that fetch another address set this before starting, so the URL check in OnStart still
  // passes.
  QString expectedUrl = Url();
  // Called after the progress has been recorded and checked; a hook may clear itself so that it
  // acts only once.
  std::function<void(quint32)> onProcessExtra;
  std::function<void()> onErrorExtra;
};
