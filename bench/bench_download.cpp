// Whole-download comparison: the installer's downloader against `curl -o`,
// both fetching the same large file from the same loopback server in the
// same run, each in a child process so that wall time and peak memory are
// measured alike (wait4's rusage).
//
//   bench_download [--size-mib N] [--rounds R]
//   bench_download --fetch URL FILE PORT     (the child: one download)
//
// Progress events are on (one per chunk) as in the installer window. The
// target: wall time at most 1.25 times curl's; peak memory flat in the file
// size (compare --size-mib 64 with 512).

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "karbin/engine/http_download.h"
#include "support/loopback_http_server.h"

namespace {

struct TRun {
  double Seconds = 0;
  double CpuSeconds = 0;  // user + system
  long PeakKiB = 0;
  int Status = -1;
};

// Runs a program and waits; wall time from fork to reaping.
TRun RunChild(std::vector<std::string> AArgs) {
  std::vector<char*> argv;
  for (std::string& arg : AArgs) argv.push_back(arg.data());
  argv.push_back(nullptr);
  QElapsedTimer timer;
  timer.start();
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::execvp(argv[0], argv.data());
    ::_exit(127);
  }
  int status = 0;
  rusage usage{};
  ::wait4(pid, &status, 0, &usage);
  const auto seconds = [](const timeval& ATime) { return double(ATime.tv_sec) + double(ATime.tv_usec) / 1e6; };
  return {double(timer.nsecsElapsed()) / 1e9, seconds(usage.ru_utime) + seconds(usage.ru_stime), usage.ru_maxrss,
          WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

int Fetch(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  TZunHttpDownload download;
  download.SetResumeBroken(true);
  download.SetLoopbackPort(quint16(std::atoi(argv[4])));
  quint64 events = 0;
  int result = 1;
  download.OnProcess = [&](TZunHttpDownload*, qint32, qint32, const QString&, const QString&, quint32, quint32,
                           quint32) { ++events; };
  download.OnFileCompleted = [&](TZunHttpDownload*, qint32, qint32, const QString&, const QString&, quint32) {
    result = 0;
    app.quit();
  };
  download.OnError = [&](TZunHttpDownload*, qint32, qint32, const QString&, const QString&, quint32 ACode, bool&) {
    std::fprintf(stderr, "error %u\n", ACode);
    app.quit();
  };
  download.DownloadFile(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
  app.exec();
  std::fprintf(stderr, "progress events: %llu\n", static_cast<unsigned long long>(events));
  return result;
}

double Median(std::vector<double> AValues) {
  std::sort(AValues.begin(), AValues.end());
  return AValues[AValues.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 5 && std::strcmp(argv[1], "--fetch") == 0) return Fetch(argc, argv);

  uint64_t sizeMiB = 512;
  int rounds = 5;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--size-mib") == 0) sizeMiB = std::strtoull(argv[++i], nullptr, 10);
    else if (std::strcmp(argv[i], "--rounds") == 0) rounds = std::atoi(argv[++i]);
  }
  const uint64_t size = sizeMiB << 20;
  TLoopbackHttpServer server(TLoopbackBody::Pattern(size));
  QTemporaryDir folder;
  const std::string port = std::to_string(server.Port());
  const std::string self = QFile::decodeName(argv[0]).startsWith(u'/') ? argv[0] : QDir::currentPath().toStdString() + "/" + argv[0];
  const std::string curlFile = (folder.path() + "/curl.bin").toStdString();
  const std::string oursFile = (folder.path() + "/ours.bin").toStdString();

  std::vector<double> curlTimes, ourTimes, curlCpu, ourCpu;
  long curlPeak = 0, ourPeak = 0;
  for (int round = 0; round < rounds; ++round) {
    // Alternate the order so that neither side always runs on a warmer cache.
    for (int side = 0; side < 2; ++side) {
      const bool curlFirst = round % 2 == 0;
      if ((side == 0) == curlFirst) {
        QFile::remove(QString::fromStdString(curlFile));
        const TRun run = RunChild({"curl", "-s", "-o", curlFile, "http://127.0.0.1:" + port + "/file.bin"});
        if (run.Status != 0 || QFile(QString::fromStdString(curlFile)).size() != qint64(size)) return 2;
        curlTimes.push_back(run.Seconds);
        curlCpu.push_back(run.CpuSeconds);
        curlPeak = std::max(curlPeak, run.PeakKiB);
      } else {
        QFile::remove(QString::fromStdString(oursFile));
        const TRun run = RunChild({self, "--fetch", "http://127.0.0.1/file.bin", oursFile, port});
        if (run.Status != 0 || QFile(QString::fromStdString(oursFile)).size() != qint64(size)) return 3;
        ourTimes.push_back(run.Seconds);
        ourCpu.push_back(run.CpuSeconds);
        ourPeak = std::max(ourPeak, run.PeakKiB);
      }
    }
  }
  const double curlMedian = Median(curlTimes);
  const double ourMedian = Median(ourTimes);
  std::printf("download of %llu MiB from loopback, %d rounds (medians; CPU = user + system of the client)\n",
              static_cast<unsigned long long>(sizeMiB), rounds);
  std::printf("  curl -o          wall %7.3f s  %7.1f MiB/s  CPU %6.3f s  peak %6ld KiB\n", curlMedian,
              double(sizeMiB) / curlMedian, Median(curlCpu), curlPeak);
  std::printf("  TZunHttpDownload wall %7.3f s  %7.1f MiB/s  CPU %6.3f s  peak %6ld KiB\n", ourMedian,
              double(sizeMiB) / ourMedian, Median(ourCpu), ourPeak);
  std::printf("  wall ratio       %7.3f  (target <= 1.25)\n", ourMedian / curlMedian);
  return 0;
}
