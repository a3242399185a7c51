#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <vector>

class TZunHttpDownload;
class TWorkThread;

using TZunNotifyEvent = std::function<void(TZunHttpDownload* Sender)>;
using TStartEvent = std::function<void(TZunHttpDownload* Sender, qint32 Index, qint32 Count, const QString& HttpUrl,
                                       const QString& LocalFile)>;
using TProcessEvent =
    std::function<void(TZunHttpDownload* Sender, qint32 Index, qint32 Count, const QString& HttpUrl,
                       const QString& LocalFile, quint32 CurrentSize, quint32 TotalSize, quint32 SpeedBPS)>;
using TFileCompletedEvent = std::function<void(TZunHttpDownload* Sender, qint32 Index, qint32 Count,
                                               const QString& HttpUrl, const QString& LocalFile, quint32 FileSize)>;
using TFilesCompletedEvent = std::function<void(TZunHttpDownload* Sender, quint32 SuccessNum, quint32 TotalNum)>;
using TErrorEvent = std::function<void(TZunHttpDownload* Sender, qint32 Index, qint32 Count, const QString& HttpUrl,
                                       const QString& LocalFile, quint32 ErrorCode, bool& ContinueNext)>;

// Fetches one file over plain HTTP on a worker thread and reports on the
// thread that owns the component (the GUI thread). Each event from the worker
// is handed over synchronously: the worker waits until the handler returns,
// and an exception escaping a handler fails the transfer. With ResumeBroken a
// side file ("<local file>.rb") remembers how far the transfer got, so the
// next DownloadFile continues where it stopped.
//
// Handlers may call Stop and DownloadFile. The component must not be
// destroyed from inside one of its own handlers (use deleteLater()).
class TZunHttpDownload : public QObject {
public:
  explicit TZunHttpDownload(QObject* AOwner = nullptr);
  // Ends a running transfer as Stop does, without OnStopped.
  ~TZunHttpDownload() override;

  bool ResumeBroken() const { return FResumeBroken; }
  void SetResumeBroken(bool AValue) { FResumeBroken = AValue; }

  // For tests against a local server only: when non-zero, an address whose
  // server name is "127.0.0.1" or "localhost" is fetched from this port
  // instead of 80. Other servers are always reached on port 80.
  quint16 LoopbackPort() const { return FLoopbackPort; }
  void SetLoopbackPort(quint16 APort) { FLoopbackPort = APort; }

  // A run was started and has not yet ended (completed, failed or stopped).
  bool Busy() const { return FBusy; }

  // Starts fetching AHttpUrl into ALocalFile. False, with nothing changed,
  // while a run is busy.
  bool DownloadFile(const QString& AHttpUrl, const QString& ALocalFile);
  // Ends the running run, waits for the worker while still serving its
  // hand-overs (so handlers may run meanwhile), then raises OnStopped. Does
  // nothing when idle.
  void Stop();

  TStartEvent OnStart;
  TProcessEvent OnProcess;
  TFileCompletedEvent OnFileCompleted;
  TZunNotifyEvent OnStopped;
  TErrorEvent OnError;
  // Kept for form compatibility; nothing raises them (no batches, no pause).
  TFilesCompletedEvent OnFilesCompleted;
  TZunNotifyEvent OnPaused;
  TZunNotifyEvent OnResumed;

private:
  friend class TWorkThread;

  // Run on the owner's thread while the worker waits.
  void DoStart(const TWorkThread& AWorker);
  void DoProcess(TWorkThread& AWorker);
  void DoCompletion(const TWorkThread& AWorker, bool ASuccess);
  void DoError(const TWorkThread& AWorker, quint32 AErrorCode);

  // Serves whatever a worker is waiting to hand over.
  void ServeHandOvers();
  // Asks the worker to stop and waits for it, unless it is the one whose
  // handler is running right now; that one is kept and joined later.
  void EndWorker(std::unique_ptr<TWorkThread> AWorker);
  void JoinRetired();

  bool FResumeBroken = false;
  quint16 FLoopbackPort = 0;
  bool FBusy = false;
  std::unique_ptr<TWorkThread> FWorker;
  // Workers that were ended from inside their own handler.
  std::vector<std::unique_ptr<TWorkThread>> FRetired;
};
