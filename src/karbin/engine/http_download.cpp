#include "karbin/engine/http_download.h"

#include <utility>

#include "karbin/engine/download_error.h"
#include "karbin/engine/http_transfer.h"
#include "karbin/engine/rate_sampler.h"
#include "karbin/engine/work_thread.h"

TZunHttpDownload::TZunHttpDownload(QObject* AOwner) : QObject(AOwner) { EnsureCurlInitialised(); }

TZunHttpDownload::~TZunHttpDownload() {
  EndWorker(std::move(FWorker));
  JoinRetired();
}

bool TZunHttpDownload::DownloadFile(const QString& AHttpUrl, const QString& ALocalFile) {
  if (FBusy) return false;
  FBusy = true;
  EndWorker(std::move(FWorker));
  JoinRetired();
  FWorker = std::make_unique<TWorkThread>(this, TZunDownloadJob{AHttpUrl, ALocalFile, FResumeBroken, FLoopbackPort});
  FWorker->start();
  return true;
}

void TZunHttpDownload::Stop() {
  if (!FBusy) return;
  EndWorker(std::move(FWorker));
  FBusy = false;
  if (OnStopped) OnStopped(this);
}

void TZunHttpDownload::EndWorker(std::unique_ptr<TWorkThread> AWorker) {
  if (!AWorker) return;
  AWorker->RequestStop();
  // Called from inside this worker's own handler: the worker waits for that
  // handler, so waiting for the worker here could never end. It ends by
  // itself once the handler returns, since nothing is handed over after a
  // stop request, and is joined later.
  if (AWorker->InService()) {
    FRetired.push_back(std::move(AWorker));
    return;
  }
  AWorker->WaitServing();
}

void TZunHttpDownload::JoinRetired() {
  auto retired = std::exchange(FRetired, {});
  for (auto& worker : retired) EndWorker(std::move(worker));
}

void TZunHttpDownload::ServeHandOvers() {
  if (FWorker) FWorker->ServePending();
  // By index: a handler run here may add to the list.
  for (size_t i = 0; i < FRetired.size(); ++i) FRetired[i]->ServePending();
}

void TZunHttpDownload::DoStart(const TWorkThread& AWorker) {
  if (OnStart) OnStart(this, 0, 0, AWorker.HttpUrl(), AWorker.LocalFile());
}

void TZunHttpDownload::DoProcess(TWorkThread& AWorker) {
  if (!OnProcess) return;
  const quint32 rate = AWorker.RateOf(ZunTickCount());
  OnProcess(this, 0, 0, AWorker.HttpUrl(), AWorker.LocalFile(), AWorker.CurrentSize(), AWorker.TotalSize(), rate);
}

void TZunHttpDownload::DoCompletion(const TWorkThread& AWorker, bool ASuccess) {
  if (!ASuccess) return DoError(AWorker, kZunUnknownError);
  FBusy = false;
  if (OnFileCompleted) OnFileCompleted(this, 0, 0, AWorker.HttpUrl(), AWorker.LocalFile(), AWorker.TotalSize());
}

void TZunHttpDownload::DoError(const TWorkThread& AWorker, quint32 AErrorCode) {
  FBusy = false;
  // Handlers may set it; nothing reads it back, since there is no next job.
  bool continueNext = false;
  if (OnError) OnError(this, 0, 0, AWorker.HttpUrl(), AWorker.LocalFile(), AErrorCode, continueNext);
}
