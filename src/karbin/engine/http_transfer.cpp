#include "karbin/engine/http_transfer.h"

#include <algorithm>
#include <memory>
#include <string>

#include "karbin/engine/download_error.h"

namespace {

struct TEasyDeleter {
  void operator()(CURL* AEasy) const { curl_easy_cleanup(AEasy); }
};
struct TMultiDeleter {
  void operator()(CURLM* AMulti) const { curl_multi_cleanup(AMulti); }
};

bool HeaderIs(QByteArrayView ALine, QByteArrayView AName, QByteArrayView* AValue) {
  if (ALine.size() <= AName.size() || ALine[AName.size()] != ':') return false;
  if (ALine.first(AName.size()).toByteArray().toLower() != AName) return false;
  *AValue = ALine.sliced(AName.size() + 1).trimmed();
  return true;
}

}  // namespace

void EnsureCurlInitialised() {
  static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
  (void)initialised;
}

// The state one Perform shares with libcurl's callbacks.
struct TZunHttpTransfer::TCall {
  CURL* Easy = nullptr;
  const THeadHandler* OnHead = nullptr;
  const TDataHandler* OnData = nullptr;
  const std::atomic<bool>* Stop = nullptr;
  TZunReplyHead Head;
  // Body bytes not yet handed on. libcurl passes at most 16 KiB at a time;
  // gathering what one pass of the loop received into chunks of up to
  // 64 KiB quarters the writes and hand-overs, and delays nothing, since the
  // rest is handed on as soon as the pass ends.
  std::string Pending;
  bool LocationSeen = false;
  bool HeadSeen = false;
  bool Aborted = false;

  void StartBlock() {
    Head = TZunReplyHead();
    LocationSeen = false;
  }
  // A block of headers ended; false stops the transfer.
  bool EndBlock() {
    long status = 0;
    curl_easy_getinfo(Easy, CURLINFO_RESPONSE_CODE, &status);
    // Interim replies and redirects that libcurl follows are not the answer.
    if (status < 200 || (status >= 300 && status < 400 && LocationSeen)) return true;
    Head.Status = status;
    HeadSeen = true;
    return Continue((*OnHead)(Head));
  }
  bool Continue(bool AHandlerWants) {
    if (!AHandlerWants || Stop->load()) Aborted = true;
    return !Aborted;
  }
  // Hands on what was gathered; false stops the transfer.
  bool Flush() {
    if (Pending.empty() || Aborted) return !Aborted;
    const bool wanted = !Stop->load() && (*OnData)(Pending.data(), Pending.size());
    Pending.clear();
    return Continue(wanted);
  }
};

size_t TZunHttpTransfer::HeaderCallback(char* AData, size_t ASize, size_t ACount, void* AUser) {
  auto& call = *static_cast<TCall*>(AUser);
  const size_t size = ASize * ACount;
  const QByteArrayView line = QByteArrayView(AData, qsizetype(size)).trimmed();
  QByteArrayView value;
  if (line.startsWith("HTTP/")) {
    call.StartBlock();
  } else if (line.isEmpty()) {
    if (!call.HeadSeen && !call.EndBlock()) return 0;
  } else if (HeaderIs(line, "content-length", &value)) {
    call.Head.ContentLength = ParseContentLength(value);
  } else if (HeaderIs(line, "content-range", &value)) {
    call.Head.ContentRange = ParseContentRange(value);
  } else if (HeaderIs(line, "location", &value)) {
    call.LocationSeen = true;
  }
  return size;
}

size_t TZunHttpTransfer::WriteCallback(char* AData, size_t ASize, size_t ACount, void* AUser) {
  auto& call = *static_cast<TCall*>(AUser);
  const size_t size = ASize * ACount;
  // Bodies of replies that are not the answer are not the file.
  if (!call.HeadSeen) return size;
  if (call.Stop->load()) return call.Continue(false), CURL_WRITEFUNC_ERROR;
  for (size_t done = 0; done < size;) {
    const size_t take = std::min(size - done, size_t(kChunkSize) - call.Pending.size());
    call.Pending.append(AData + done, take);
    done += take;
    if (call.Pending.size() == size_t(kChunkSize) && !call.Flush()) return CURL_WRITEFUNC_ERROR;
  }
  return size;
}

TZunHttpTransfer::TResult TZunHttpTransfer::Perform(const TZunHttpRequest& ARequest, const THeadHandler& AOnHead,
                                                     const TDataHandler& AOnData, const std::atomic<bool>& AStop) {
  EnsureCurlInitialised();
  std::unique_ptr<CURL, TEasyDeleter> easy(curl_easy_init());
  std::unique_ptr<CURLM, TMultiDeleter> multi(curl_multi_init());
  if (!easy || !multi) throw TZunDownloadError(kZunUnknownError);

  TCall call;
  call.Easy = easy.get();
  call.OnHead = &AOnHead;
  call.OnData = &AOnData;
  call.Stop = &AStop;

  CURL* e = easy.get();
  const QByteArray range = ARequest.RangeFrom ? QByteArray::number(*ARequest.RangeFrom) + '-' : QByteArray();
  curl_easy_setopt(e, CURLOPT_URL, ARequest.Url.constData());
  curl_easy_setopt(e, CURLOPT_PORT, ARequest.Port);
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, 10L);
  curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(e, CURLOPT_USERAGENT, ARequest.UserAgent.constData());
  if (ARequest.RangeFrom) curl_easy_setopt(e, CURLOPT_RANGE, range.constData());
  if (ARequest.DirectConnection) curl_easy_setopt(e, CURLOPT_NOPROXY, "*");
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_BUFFERSIZE, kChunkSize);
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
  curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, kLowSpeedSeconds);
  curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &HeaderCallback);
  curl_easy_setopt(e, CURLOPT_HEADERDATA, &call);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &WriteCallback);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, &call);

  // The multi interface only so that Wake can interrupt a silent wait; it
  // runs this one transfer.
  curl_multi_add_handle(multi.get(), e);
  {
    std::lock_guard lock(FMultiLock);
    FMulti = multi.get();
  }
  call.Pending.reserve(size_t(kChunkSize));
  int running = 1;
  while (running && !AStop.load()) {
    if (curl_multi_perform(multi.get(), &running) != CURLM_OK) break;
    if (!call.Flush()) break;
    if (running) curl_multi_poll(multi.get(), nullptr, 0, 1000, nullptr);
  }
  {
    std::lock_guard lock(FMultiLock);
    FMulti = nullptr;
  }

  TResult result;
  result.Code = CURLE_ABORTED_BY_CALLBACK;
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(multi.get(), &left)) {
    if (message->msg == CURLMSG_DONE) result.Code = message->data.result;
  }
  curl_multi_remove_handle(multi.get(), e);
  result.HeadSeen = call.HeadSeen;
  return result;
}

void TZunHttpTransfer::Wake() {
  std::lock_guard lock(FMultiLock);
  if (FMulti) curl_multi_wakeup(FMulti);
}

// libcurl's failures before the server's reply, numbered as the system's own
// HTTP client numbers the same failure, since the status line's "Error(%d)."
// and what users look up are those numbers:
//   12002  timed out                     CURLE_OPERATION_TIMEDOUT
//   12005  the address cannot be parsed  CURLE_URL_MALFORMAT
//   12006  not an HTTP address           CURLE_UNSUPPORTED_PROTOCOL
//   12007  name not resolved             CURLE_COULDNT_RESOLVE_HOST, _PROXY
//   12029  cannot connect                CURLE_COULDNT_CONNECT (refused, unreachable)
//   12030  connection aborted            CURLE_SEND_ERROR, _RECV_ERROR, _PARTIAL_FILE
//   12045  certificate not trusted       CURLE_PEER_FAILED_VERIFICATION
//   12152  invalid server response       CURLE_GOT_NOTHING, _WEIRD_SERVER_REPLY, _HTTP2, _HTTP2_STREAM
//   12156  redirect failed               CURLE_TOO_MANY_REDIRECTS
//   12157  secure channel failed         CURLE_SSL_CONNECT_ERROR
//   12175  decoding failed               CURLE_BAD_CONTENT_ENCODING
//       8  not enough memory             CURLE_OUT_OF_MEMORY
// Anything else has no such number: 4294967295.
quint32 TransferErrorCode(CURLcode ACode) {
  switch (ACode) {
    case CURLE_OPERATION_TIMEDOUT: return 12002;
    case CURLE_URL_MALFORMAT: return 12005;
    case CURLE_UNSUPPORTED_PROTOCOL: return 12006;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY: return 12007;
    case CURLE_COULDNT_CONNECT: return 12029;
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_PARTIAL_FILE: return 12030;
    case CURLE_PEER_FAILED_VERIFICATION: return 12045;
    case CURLE_GOT_NOTHING:
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM: return 12152;
    case CURLE_TOO_MANY_REDIRECTS: return 12156;
    case CURLE_SSL_CONNECT_ERROR: return 12157;
    case CURLE_BAD_CONTENT_ENCODING: return 12175;
    case CURLE_OUT_OF_MEMORY: return 8;
    default: return kZunUnknownError;
  }
}
