#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <atomic>
#include <curl/curl.h>
#include <functional>
#include <mutex>
#include <optional>

#include "karbin/engine/reply_check.h"

struct TZunHttpRequest {
  QByteArray Url;  // absolute, already encoded
  long Port = 80;
  QByteArray UserAgent;
  std::optional<quint32> RangeFrom;  // asks for the bytes from here on
  bool DirectConnection = false;     // no proxy (loopback tests)
};

// One HTTP GET through libcurl, run on the calling thread. The head of the
// final reply (redirects are followed) goes to the head handler before any
// body byte arrives; the body then arrives in chunks of up to 64 KiB. Either
// handler stops the transfer by returning false. Another thread may call Wake
// so that a stop flag is seen at once even while the connection is silent.
class TZunHttpTransfer {
public:
  using THeadHandler = std::function<bool(const TZunReplyHead&)>;
  using TDataHandler = std::function<bool(const char* AData, size_t ASize)>;

  static constexpr long kChunkSize = 64 * 1024;
  // A dead server must not hang the download forever: about the minute the
  // system's own HTTP client would wait.
  static constexpr long kConnectTimeoutSeconds = 60;
  static constexpr long kLowSpeedSeconds = 60;

  struct TResult {
    bool HeadSeen = false;     // the head handler was called
    CURLcode Code = CURLE_OK;  // libcurl's outcome
  };

  TZunHttpTransfer() = default;
  TZunHttpTransfer(const TZunHttpTransfer&) = delete;
  TZunHttpTransfer& operator=(const TZunHttpTransfer&) = delete;

  TResult Perform(const TZunHttpRequest& ARequest, const THeadHandler& AOnHead, const TDataHandler& AOnData,
                  const std::atomic<bool>& AStop);
  // Any thread.
  void Wake();

private:
  struct TCall;
  static size_t HeaderCallback(char* AData, size_t ASize, size_t ACount, void* AUser);
  static size_t WriteCallback(char* AData, size_t ASize, size_t ACount, void* AUser);

  std::mutex FMultiLock;
  CURLM* FMulti = nullptr;
};

// libcurl's one global initialisation. Safe to call often; call it first on
// a thread that lives as long as the program (the owner's), so that what the
// TLS library sets up per thread does not belong to a worker.
void EnsureCurlInitialised();

// The error number of a transfer that failed before the server's reply, as
// the system's own HTTP client numbers the same failure (12002 time-out,
// 12007 name not resolved, 12029 cannot connect, ...); 4294967295 otherwise.
quint32 TransferErrorCode(CURLcode ACode);
