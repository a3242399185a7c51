#pragma once

// A small HTTP/1.1 server on 127.0.0.1 for tests and benchmarks: it runs on a
// thread of its own, serves one connection at a time, closes each connection
// after one reply, and answers by a script (a handler) so that tests can make
// it misbehave on purpose.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// The bytes the server offers.
class TLoopbackBody {
public:
  static TLoopbackBody FromBytes(std::string ABytes);
  // A body of any size without holding it in memory: a repeating pattern
  // whose period (a prime) no usual chunk size divides, so a chunk written
  // at the wrong place shows. Byte(i) is what byte i must be.
  static TLoopbackBody Pattern(uint64_t ASize);

  uint64_t Size() const { return FSize; }
  void Read(uint64_t AOffset, char* AOut, size_t ACount) const;
  std::string Slice(uint64_t AOffset, uint64_t ACount) const;
  static char PatternByte(uint64_t AOffset);

private:
  uint64_t FSize = 0;
  std::shared_ptr<const std::string> FBytes;  // null for the pattern
};

struct TLoopbackRequest {
  std::string Method;
  std::string Target;
  std::string Range;  // the Range header as sent, empty when none
  std::string UserAgent;
  std::optional<uint64_t> RangeStart;  // N of "bytes=N-"
};

// How one reply is sent.
struct TLoopbackReply {
  int Status = 200;
  std::vector<std::string> Headers;  // extra "Name: value" lines
  uint64_t BodyOffset = 0;           // the reply's body: this slice of the body
  uint64_t BodyLength = 0;
  bool SendLength = true;            // "Content-Length: BodyLength"
  // Closes the connection after this many body bytes.
  std::optional<uint64_t> CloseAfter;
  // Sends this many body bytes, then says nothing more until the client
  // closes or the server ends.
  std::optional<uint64_t> StallAfter;
  // Pause between blocks of 64 KiB, to make a transfer last long enough to
  // be interrupted.
  uint32_t BlockPauseMs = 0;
};

enum class TLoopbackMode {
  lmHonour,         // 200, or 206 from the asked start, or 416 past the end
  lmIgnoreRange,    // always 200 with the whole body
  lmWrongStart,     // a range request gets 206 from byte 0
  lmNotFound,       // 404
  lmNoLength,       // 200 without Content-Length; closing ends the body
  lmDropHalfway,    // as lmHonour, but the connection drops half-way
  lmStallHalfway,   // as lmHonour, but the server goes silent half-way
  lmUnsatisfiable,  // 416 to everything
};

class TLoopbackHttpServer {
public:
  using THandler = std::function<TLoopbackReply(const TLoopbackRequest&, const TLoopbackBody&)>;

  explicit TLoopbackHttpServer(TLoopbackBody ABody, TLoopbackMode AMode = TLoopbackMode::lmHonour);
  ~TLoopbackHttpServer();
  TLoopbackHttpServer(const TLoopbackHttpServer&) = delete;
  TLoopbackHttpServer& operator=(const TLoopbackHttpServer&) = delete;

  uint16_t Port() const { return FPort; }
  void SetMode(TLoopbackMode AMode);
  void SetHandler(THandler AHandler);
  std::vector<TLoopbackRequest> Requests() const;

  static THandler HandlerOf(TLoopbackMode AMode);
  // What a well-behaved server answers.
  static TLoopbackReply Honour(const TLoopbackRequest& ARequest, const TLoopbackBody& ABody);

private:
  void Serve();
  void HandleConnection(int AFd);
  // Waits until the socket is ready for AEvents; false when the server ends
  // or the peer is gone.
  bool WaitFor(int AFd, short AEvents) const;
  bool SendAll(int AFd, const char* AData, size_t ASize) const;
  void HoldSilently(int AFd) const;
  // Sleeps, but ends early when the server ends.
  void Pause(uint32_t AMs) const;

  int FListenFd = -1;
  int FWakeFds[2] = {-1, -1};
  uint16_t FPort = 0;
  std::atomic<bool> FEnding{false};
  mutable std::mutex FLock;
  TLoopbackBody FBody;
  THandler FHandler;
  std::vector<TLoopbackRequest> FRequests;
  std::thread FThread;
};
