#include "karbin/engine/work_thread.h"

#include <QDir>
#include <QFileInfo>
#include <QMetaObject>
#include <QUrl>

#include <utility>

#include "karbin/engine/download_error.h"
#include "karbin/engine/http_download.h"
#include "karbin/engine/split_url.h"
#include "platform/no_follow_file.h"

namespace {

constexpr long kHttpPort = 80;
// The system's HTTP client reports a host it cannot resolve with this number;
// a server name no host can have fails the same way.
constexpr quint32 kNameNotResolved = 12007;
constexpr quint32 kInvalidUrl = 12005;

// An IPv6 address in brackets, as an address writes one: "[::1]".
bool IsBracketedAddress(const QString& AName) {
  if (AName.size() < 4 || !AName.startsWith(u'[') || !AName.endsWith(u']') || !AName.contains(u':')) return false;
  for (QChar c : QStringView(AName).sliced(1, AName.size() - 2)) {
    const char16_t u = c.unicode();
    const bool hex = (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
    if (!hex && u != ':' && u != '.') return false;
  }
  return true;
}

// Letters, digits, "-", "." and "_", or an IPv6 address in brackets:
// anything else (":" after a name, "@", blanks, ...) would be read by the
// HTTP library as a port, user or another part of the address, which this
// downloader does not support.
bool IsPlainServerName(const QString& AName) {
  if (AName.isEmpty()) return false;
  if (IsBracketedAddress(AName)) return true;
  for (QChar c : AName) {
    const char16_t u = c.unicode();
    const bool plain = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '-' ||
                       u == '.' || u == '_';
    if (!plain) return false;
  }
  return true;
}

bool IsLoopbackName(const QString& AName) {
  return AName == QLatin1String("127.0.0.1") || AName == QLatin1String("[::1]") ||
         AName.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0;
}

}  // namespace

TWorkThread::TWorkThread(TZunHttpDownload* AOwner, TZunDownloadJob AJob)
    : FOwner(AOwner), FJob(std::move(AJob)), FRecord(TZunResumeRecord::PathFor(FJob.LocalFile)) {}

TWorkThread::~TWorkThread() {
  RequestStop();
  WaitServing();
}

void TWorkThread::RequestStop() {
  FStopRequested.store(true);
  FTransfer.Wake();
}

bool TWorkThread::InService() const {
  std::lock_guard lock(FLock);
  return FInService;
}

bool TWorkThread::ServePending() {
  const std::function<void()>* task = nullptr;
  {
    std::lock_guard lock(FLock);
    task = std::exchange(FPending, nullptr);
    if (!task) return false;
    FInService = true;
  }
  std::exception_ptr error;
  try {
    (*task)();
  } catch (...) {
    error = std::current_exception();
  }
  {
    std::lock_guard lock(FLock);
    FInService = false;
    FServed = true;
    FHandlerError = error;
  }
  FChanged.notify_all();
  return true;
}

void TWorkThread::WaitServing() {
  std::unique_lock lock(FLock);
  while (!FFinished) {
    if (FPending) {
      lock.unlock();
      ServePending();
      lock.lock();
      continue;
    }
    FChanged.wait(lock);
  }
  lock.unlock();
  wait();
}

quint32 TWorkThread::RateOf(quint32 ANowMs) {
  if (FFirstProgress) {
    FSampler.Restart(ANowMs, FStartSize);
    FFirstProgress = false;
  }
  return FSampler.Sample(ANowMs, FCurrentSize);
}

void TWorkThread::run() {
  Execute();
  {
    std::lock_guard lock(FLock);
    FFinished = true;
  }
  FChanged.notify_all();
}

void TWorkThread::Synchronize(const std::function<void()>& ATask) {
  if (StopRequested()) return;
  {
    std::lock_guard lock(FLock);
    FPending = &ATask;
    FServed = false;
    FHandlerError = nullptr;
  }
  // Wakes a WaitServing that is already waiting; otherwise the owner's event
  // loop serves it.
  FChanged.notify_all();
  QMetaObject::invokeMethod(FOwner, [owner = FOwner] { owner->ServeHandOvers(); }, Qt::QueuedConnection);
  std::exception_ptr error;
  {
    std::unique_lock lock(FLock);
    FChanged.wait(lock, [this] { return FServed; });
    error = std::exchange(FHandlerError, nullptr);
  }
  if (error) std::rethrow_exception(error);
}

void TWorkThread::Execute() {
  try {
    Synchronize([this] { FOwner->DoStart(*this); });
  } catch (...) {
    Fail(kZunUnknownError);
    return;
  }
  TransferFile();
}

void TWorkThread::TransferFile() {
  FCurrentSize = 0;
  FTotalSize = 0;
  FFirstProgress = true;
  FDataFailure = nullptr;
  try {
    EnsureFolder();
    const TZunUrlParts parts = SplitUrl(FJob.HttpUrl);
    if (StopRequested()) return;
    if (!IsPlainServerName(parts.ServerName)) throw TZunDownloadError(kNameNotResolved);
    const QUrl url(QStringLiteral("http://") + parts.ServerName + parts.ObjectName, QUrl::TolerantMode);
    if (!url.isValid()) throw TZunDownloadError(kInvalidUrl);

    TZunHttpRequest request;
    request.Url = url.toEncoded();
    const bool loopback = FJob.LoopbackPort != 0 && IsLoopbackName(parts.ServerName);
    request.Port = loopback ? FJob.LoopbackPort : kHttpPort;
    request.DirectConnection = loopback;
    request.UserAgent = QByteArrayLiteral("ZunHttpDownload_") + QByteArray::number(qint32(ZunTickCount())) +
                        QByteArrayLiteral("_Agent");
    FRequest = PrepareResume();
    FStartSize = FCurrentSize;
    if (FRequest.Resuming) request.RangeFrom = FRequest.Count;
    if (StopRequested()) return CloseFiles();

    const TZunHttpTransfer::TResult result = FTransfer.Perform(
        request, [this](const TZunReplyHead& AHead) { return OnHead(AHead); },
        [this](const char* AData, size_t ASize) { return OnData(AData, ASize); }, FStopRequested);

    // A stopped transfer ends without a word; the record keeps the count.
    if (StopRequested()) return CloseFiles();
    if (FDataFailure) std::rethrow_exception(FDataFailure);
    if (!result.HeadSeen) throw TZunDownloadError(TransferErrorCode(result.Code));
    switch (FDecision.Verdict) {
      case TZunReplyVerdict::rvFailDiscard:
        Discard();
        [[fallthrough]];
      case TZunReplyVerdict::rvFail:
        throw TZunDownloadError(FDecision.ErrorCode);
      case TZunReplyVerdict::rvAccept:
      case TZunReplyVerdict::rvAlreadyComplete:
        // The end of the data, whether the body ended or broke off: the count
        // tells which.
        FinishComplete();
        return;
    }
  } catch (const TZunDownloadError& error) {
    Fail(error.Code());
  } catch (...) {
    Fail(kZunUnknownError);
  }
}

void TWorkThread::EnsureFolder() {
  const QString folder = QFileInfo(FJob.LocalFile).absolutePath();
  if (!QDir().mkpath(folder)) ThrowLastSystemError();
}

TZunRequestState TWorkThread::PrepareResume() {
  if (!FJob.ResumeBroken) return {};
  std::optional<TZunResumeState> state = FRecord.Read();
  // Resuming a record that names bytes the local file does not hold would
  // put the rest at the wrong place: start over instead.
  const QFileInfo local(FJob.LocalFile);
  if (state && !(!local.isSymLink() && local.isFile() && local.size() >= qint64(state->Count))) state.reset();
  if (!state) {
    StartOver();
    return {};
  }
  FRecord.Open();
  FCurrentSize = state->Count;
  return {true, state->Count, state->Total};
}

void TWorkThread::StartOver() { FRecord.Create(); }

bool TWorkThread::OnHead(const TZunReplyHead& AHead) {
  FDecision = CheckReply(AHead, FRequest);
  if (FDecision.Verdict != TZunReplyVerdict::rvAccept) return false;
  try {
    FTotalSize = FDecision.TotalSize;
    if (FJob.ResumeBroken) FRecord.WriteTotal(FTotalSize);
    OpenLocalFile();
    return true;
  } catch (...) {
    FDataFailure = std::current_exception();
    return false;
  }
}

bool TWorkThread::OnData(const char* AData, size_t ASize) {
  try {
    if (quint64(FCurrentSize) + ASize > quint64(kZunUnknownError)) throw TZunDownloadError(kZunUnknownError);
    if (FLocal.write(AData, qint64(ASize)) != qint64(ASize)) ThrowLastSystemError();
    FCurrentSize += quint32(ASize);
    // The count follows its bytes, so it never names bytes the file lacks.
    if (FJob.ResumeBroken) FRecord.WriteCount(FCurrentSize);
    Synchronize([this] { FOwner->DoProcess(*this); });
    return true;
  } catch (...) {
    FDataFailure = std::current_exception();
    return false;
  }
}

// The download is opened without following a symlink at its name, so a link
// planted there cannot send the bytes into another file.
void TWorkThread::OpenLocalFile() {
  const QIODevice::OpenMode unbuffered = QIODevice::Unbuffered;
  if (FRequest.Resuming) {
    if (!platform::OpenNoFollow(FLocal, FJob.LocalFile, QIODevice::ReadWrite | unbuffered) ||
        !FLocal.resize(FCurrentSize) || !FLocal.seek(FCurrentSize))
      ThrowLastSystemError();
  } else if (!platform::OpenNoFollow(FLocal, FJob.LocalFile, QIODevice::WriteOnly | QIODevice::Truncate | unbuffered)) {
    ThrowLastSystemError();
  }
}

void TWorkThread::Discard() {
  CloseFiles();
  FRecord.Remove();
  QFile::remove(FJob.LocalFile);
}

void TWorkThread::CloseFiles() {
  if (FLocal.isOpen()) FLocal.close();
  FRecord.Close();
}

void TWorkThread::FinishComplete() {
  CloseFiles();
  if (FDecision.Verdict == TZunReplyVerdict::rvAlreadyComplete) {
    // Only the record's removal was missing; bytes past the total are not
    // the file's.
    FTotalSize = FCurrentSize = FDecision.TotalSize;
    const bool cut = platform::OpenNoFollow(FLocal, FJob.LocalFile, QIODevice::ReadWrite) && FLocal.resize(FTotalSize);
    const quint32 code = cut ? 0 : LastSystemErrorCode();
    CloseFiles();
    if (!cut) throw TZunDownloadError(code);
  }
  const bool success = FDecision.TotalKnown && FCurrentSize == FTotalSize;
  if (success && FJob.ResumeBroken) FRecord.Remove();
  try {
    Synchronize([this, success] { FOwner->DoCompletion(*this, success); });
  } catch (...) {
    // Nothing follows the last event; a handler's exception has nowhere to go.
  }
}

void TWorkThread::Fail(quint32 AErrorCode) {
  CloseFiles();
  try {
    Synchronize([this, AErrorCode] { FOwner->DoError(*this, AErrorCode); });
  } catch (...) {
    // As with the completion: the error was the last event.
  }
}
