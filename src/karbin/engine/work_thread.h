#pragma once

#include <QFile>
#include <QString>
#include <QThread>
#include <QtGlobal>

#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>

#include "karbin/engine/http_transfer.h"
#include "karbin/engine/rate_sampler.h"
#include "karbin/engine/reply_check.h"
#include "karbin/engine/resume_record.h"

class TZunHttpDownload;

// What one run fetches; copied when the run starts so that the worker never
// reads the component's settings while the owner's thread may change them.
struct TZunDownloadJob {
  QString HttpUrl;
  QString LocalFile;
  bool ResumeBroken = false;
  quint16 LoopbackPort = 0;
};

// The worker of one run of TZunHttpDownload: performs the transfer and hands
// each event to the owner's thread, waiting until it has been handled.
class TWorkThread : public QThread {
public:
  TWorkThread(TZunHttpDownload* AOwner, TZunDownloadJob AJob);
  // Requests a stop and waits; the owner ends a worker with WaitServing
  // first, so this wait is short.
  ~TWorkThread() override;

  // Owner's thread. Nothing is handed over once a stop is requested.
  void RequestStop();
  bool StopRequested() const { return FStopRequested.load(); }
  // Runs the hand-over the worker waits for, if any; true when one ran.
  bool ServePending();
  // Waits until the worker has finished, serving its hand-overs meanwhile.
  void WaitServing();
  // A handed-over event of this worker is being handled right now.
  bool InService() const;

  // The run as handlers see it.
  const QString& HttpUrl() const { return FJob.HttpUrl; }
  const QString& LocalFile() const { return FJob.LocalFile; }
  quint32 CurrentSize() const { return FCurrentSize; }
  quint32 TotalSize() const { return FTotalSize; }
  // The rate sampler restarts at the first progress of a transfer, from the
  // bytes the transfer began with.
  quint32 RateOf(quint32 ANowMs);

protected:
  void run() override;

private:
  void Execute();
  void TransferFile();
  // Runs ATask on the owner's thread and waits; an exception of the task is
  // raised again here. Skipped once a stop is requested.
  void Synchronize(const std::function<void()>& ATask);

  // The transfer's steps.
  void EnsureFolder();
  TZunRequestState PrepareResume();
  void StartOver();
  bool OnHead(const TZunReplyHead& AHead);
  bool OnData(const char* AData, size_t ASize);
  void OpenLocalFile();
  void Discard();
  void CloseFiles();
  void FinishComplete();
  void Fail(quint32 AErrorCode);

  TZunHttpDownload* const FOwner;
  const TZunDownloadJob FJob;
  std::atomic<bool> FStopRequested{false};
  TZunHttpTransfer FTransfer;

  // Transfer state: the worker writes it, handlers read it while the worker
  // waits in a hand-over.
  quint32 FCurrentSize = 0;
  quint32 FTotalSize = 0;
  quint32 FStartSize = 0;
  bool FFirstProgress = true;
  TZunRateSampler FSampler;
  TZunRequestState FRequest;
  TZunReplyDecision FDecision;
  std::exception_ptr FDataFailure;
  QFile FLocal;
  TZunResumeRecord FRecord;

  // The hand-over.
  mutable std::mutex FLock;
  std::condition_variable FChanged;
  const std::function<void()>* FPending = nullptr;
  bool FServed = false;
  bool FInService = false;
  bool FFinished = false;
  std::exception_ptr FHandlerError;
};
