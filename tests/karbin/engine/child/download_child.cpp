// Downloads one file with resume, as the installer does, so that a test can
// kill it at any moment: download_child URL LOCAL_FILE LOOPBACK_PORT.
// Exit code 0 when the file is complete, 3 on an error (its code on stderr).

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

#include "karbin/engine/http_download.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 4) {
    std::fprintf(stderr, "usage: download_child URL LOCAL_FILE LOOPBACK_PORT\n");
    return 2;
  }
  int result = 1;
  TZunHttpDownload download;
  download.SetResumeBroken(true);
  download.SetLoopbackPort(quint16(std::atoi(argv[3])));
  // Progress events on, so every chunk goes through the hand-over.
  quint32 last = 0;
  download.OnProcess = [&](TZunHttpDownload*, qint32, qint32, const QString&, const QString&, quint32 ACurrent,
                           quint32, quint32) { last = ACurrent; };
  download.OnFileCompleted = [&](TZunHttpDownload*, qint32, qint32, const QString&, const QString&, quint32) {
    result = 0;
    app.quit();
  };
  download.OnError = [&](TZunHttpDownload*, qint32, qint32, const QString&, const QString&, quint32 ACode, bool&) {
    std::fprintf(stderr, "error %u after %u bytes\n", ACode, last);
    result = 3;
    app.quit();
  };
  if (!download.DownloadFile(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]))) return 1;
  app.exec();
  return result;
}
