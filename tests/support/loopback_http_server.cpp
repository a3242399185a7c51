#include "support/loopback_http_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <strings.h>

namespace {

constexpr uint64_t kPatternPeriod = 65521;  // a prime
constexpr size_t kSendBlock = 256 * 1024;
constexpr size_t kPausedBlock = 64 * 1024;
constexpr size_t kMaxRequestHead = 64 * 1024;

const std::string& PatternBlock() {
  // Two periods, so any period-long run can be copied in one piece.
  static const std::string block = [] {
    std::string bytes(2 * kPatternPeriod, '\0');
    for (uint64_t i = 0; i < bytes.size(); ++i) bytes[i] = TLoopbackBody::PatternByte(i);
    return bytes;
  }();
  return block;
}

const char* ReasonOf(int AStatus) {
  switch (AStatus) {
    case 200: return "OK";
    case 206: return "Partial Content";
    case 404: return "Not Found";
    case 416: return "Range Not Satisfiable";
    default: return "Status";
  }
}

std::string HeaderValue(const std::string& AHead, const char* AName) {
  const size_t nameLength = std::strlen(AName);
  size_t line = AHead.find("\r\n");
  while (line != std::string::npos) {
    const size_t start = line + 2;
    const size_t end = AHead.find("\r\n", start);
    if (end == std::string::npos) break;
    if (end - start > nameLength && AHead[start + nameLength] == ':' &&
        strncasecmp(AHead.c_str() + start, AName, nameLength) == 0) {
      std::string value = AHead.substr(start + nameLength + 1, end - start - nameLength - 1);
      value.erase(0, value.find_first_not_of(' '));
      return value;
    }
    line = end;
  }
  return {};
}

TLoopbackRequest ParseRequest(const std::string& AHead) {
  TLoopbackRequest request;
  const size_t firstSpace = AHead.find(' ');
  const size_t secondSpace = AHead.find(' ', firstSpace + 1);
  request.Method = AHead.substr(0, firstSpace);
  request.Target = AHead.substr(firstSpace + 1, secondSpace - firstSpace - 1);
  request.Range = HeaderValue(AHead, "Range");
  request.UserAgent = HeaderValue(AHead, "User-Agent");
  if (request.Range.rfind("bytes=", 0) == 0 && request.Range.back() == '-')
    request.RangeStart = std::stoull(request.Range.substr(6, request.Range.size() - 7));
  return request;
}

TLoopbackReply Whole(const TLoopbackBody& ABody) {
  TLoopbackReply reply;
  reply.BodyLength = ABody.Size();
  return reply;
}

TLoopbackReply FromStart(uint64_t AStart, const TLoopbackBody& ABody) {
  TLoopbackReply reply;
  reply.Status = 206;
  reply.BodyOffset = AStart;
  reply.BodyLength = ABody.Size() - AStart;
  reply.Headers.push_back("Content-Range: bytes " + std::to_string(AStart) + "-" + std::to_string(ABody.Size() - 1) +
                          "/" + std::to_string(ABody.Size()));
  return reply;
}

TLoopbackReply Unsatisfiable(const TLoopbackBody& ABody) {
  TLoopbackReply reply;
  reply.Status = 416;
  reply.Headers.push_back("Content-Range: bytes */" + std::to_string(ABody.Size()));
  return reply;
}

}  // namespace

TLoopbackBody TLoopbackBody::FromBytes(std::string ABytes) {
  TLoopbackBody body;
  body.FSize = ABytes.size();
  body.FBytes = std::make_shared<const std::string>(std::move(ABytes));
  return body;
}

TLoopbackBody TLoopbackBody::Pattern(uint64_t ASize) {
  TLoopbackBody body;
  body.FSize = ASize;
  return body;
}

char TLoopbackBody::PatternByte(uint64_t AOffset) {
  const uint64_t i = AOffset % kPatternPeriod;
  return char((i * 131 + (i >> 8) * 7 + 17) & 0xFF);
}

void TLoopbackBody::Read(uint64_t AOffset, char* AOut, size_t ACount) const {
  if (FBytes) {
    std::memcpy(AOut, FBytes->data() + AOffset, ACount);
    return;
  }
  const std::string& block = PatternBlock();
  while (ACount > 0) {
    const uint64_t phase = AOffset % kPatternPeriod;
    const size_t run = size_t(std::min<uint64_t>(ACount, kPatternPeriod));
    std::memcpy(AOut, block.data() + phase, run);
    AOut += run;
    AOffset += run;
    ACount -= run;
  }
}

std::string TLoopbackBody::Slice(uint64_t AOffset, uint64_t ACount) const {
  std::string bytes(ACount, '\0');
  Read(AOffset, bytes.data(), ACount);
  return bytes;
}

TLoopbackHttpServer::TLoopbackHttpServer(TLoopbackBody ABody, TLoopbackMode AMode)
    : FBody(std::move(ABody)), FHandler(HandlerOf(AMode)) {
  FListenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof(address);
  if (FListenFd < 0 || ::bind(FListenFd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
      ::listen(FListenFd, 16) != 0 || ::getsockname(FListenFd, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
      ::pipe2(FWakeFds, O_CLOEXEC) != 0)
    throw std::runtime_error("cannot start the loopback server");
  FPort = ntohs(address.sin_port);
  FThread = std::thread([this] { Serve(); });
}

TLoopbackHttpServer::~TLoopbackHttpServer() {
  FEnding.store(true);
  const char wake = 1;
  (void)!::write(FWakeFds[1], &wake, 1);
  FThread.join();
  ::close(FListenFd);
  ::close(FWakeFds[0]);
  ::close(FWakeFds[1]);
}

void TLoopbackHttpServer::SetMode(TLoopbackMode AMode) { SetHandler(HandlerOf(AMode)); }

void TLoopbackHttpServer::SetHandler(THandler AHandler) {
  std::lock_guard lock(FLock);
  FHandler = std::move(AHandler);
}

std::vector<TLoopbackRequest> TLoopbackHttpServer::Requests() const {
  std::lock_guard lock(FLock);
  return FRequests;
}

TLoopbackReply TLoopbackHttpServer::Honour(const TLoopbackRequest& ARequest, const TLoopbackBody& ABody) {
  if (!ARequest.RangeStart) return Whole(ABody);
  if (*ARequest.RangeStart >= ABody.Size()) return Unsatisfiable(ABody);
  return FromStart(*ARequest.RangeStart, ABody);
}

TLoopbackHttpServer::THandler TLoopbackHttpServer::HandlerOf(TLoopbackMode AMode) {
  switch (AMode) {
    case TLoopbackMode::lmHonour:
      return &Honour;
    case TLoopbackMode::lmIgnoreRange:
      return [](const TLoopbackRequest&, const TLoopbackBody& ABody) { return Whole(ABody); };
    case TLoopbackMode::lmWrongStart:
      return [](const TLoopbackRequest& ARequest, const TLoopbackBody& ABody) {
        return ARequest.RangeStart ? FromStart(0, ABody) : Whole(ABody);
      };
    case TLoopbackMode::lmNotFound:
      return [](const TLoopbackRequest&, const TLoopbackBody&) {
        TLoopbackReply reply;
        reply.Status = 404;
        return reply;
      };
    case TLoopbackMode::lmNoLength:
      return [](const TLoopbackRequest& ARequest, const TLoopbackBody& ABody) {
        TLoopbackReply reply = Honour(ARequest, ABody);
        reply.SendLength = false;
        return reply;
      };
    case TLoopbackMode::lmDropHalfway:
      return [](const TLoopbackRequest& ARequest, const TLoopbackBody& ABody) {
        TLoopbackReply reply = Honour(ARequest, ABody);
        reply.CloseAfter = reply.BodyLength / 2;
        return reply;
      };
    case TLoopbackMode::lmStallHalfway:
      return [](const TLoopbackRequest& ARequest, const TLoopbackBody& ABody) {
        TLoopbackReply reply = Honour(ARequest, ABody);
        reply.StallAfter = reply.BodyLength / 2;
        return reply;
      };
    case TLoopbackMode::lmUnsatisfiable:
      return [](const TLoopbackRequest&, const TLoopbackBody& ABody) { return Unsatisfiable(ABody); };
  }
  return &Honour;
}

void TLoopbackHttpServer::Serve() {
  while (!FEnding.load()) {
    if (!WaitFor(FListenFd, POLLIN)) continue;
    const int fd = ::accept4(FListenFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd < 0) continue;
    HandleConnection(fd);
    ::close(fd);
  }
}

bool TLoopbackHttpServer::WaitFor(int AFd, short AEvents) const {
  pollfd fds[2] = {{AFd, AEvents, 0}, {FWakeFds[0], POLLIN, 0}};
  while (!FEnding.load()) {
    const int ready = ::poll(fds, 2, 1000);
    if (ready < 0 && errno != EINTR) return false;
    if (fds[1].revents) return false;
    if (fds[0].revents & (AEvents | POLLHUP | POLLERR)) return (fds[0].revents & AEvents) != 0;
  }
  return false;
}

bool TLoopbackHttpServer::SendAll(int AFd, const char* AData, size_t ASize) const {
  while (ASize > 0) {
    if (!WaitFor(AFd, POLLOUT)) return false;
    const ssize_t sent = ::send(AFd, AData, ASize, MSG_NOSIGNAL);
    if (sent < 0) {
      if (errno == EAGAIN || errno == EINTR) continue;
      return false;
    }
    AData += sent;
    ASize -= size_t(sent);
  }
  return true;
}

void TLoopbackHttpServer::HoldSilently(int AFd) const {
  char sink[512];
  while (WaitFor(AFd, POLLIN)) {
    const ssize_t got = ::recv(AFd, sink, sizeof(sink), 0);
    if (got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR)) return;
  }
}

void TLoopbackHttpServer::Pause(uint32_t AMs) const {
  pollfd wake = {FWakeFds[0], POLLIN, 0};
  (void)::poll(&wake, 1, int(AMs));
}

void TLoopbackHttpServer::HandleConnection(int AFd) {
  std::string head;
  char buffer[4096];
  while (head.find("\r\n\r\n") == std::string::npos) {
    if (head.size() > kMaxRequestHead || !WaitFor(AFd, POLLIN)) return;
    const ssize_t got = ::recv(AFd, buffer, sizeof(buffer), 0);
    if (got == 0) return;
    if (got < 0) {
      if (errno == EAGAIN || errno == EINTR) continue;
      return;
    }
    head.append(buffer, size_t(got));
  }

  const TLoopbackRequest request = ParseRequest(head);
  TLoopbackReply reply;
  TLoopbackBody body;
  {
    std::lock_guard lock(FLock);
    FRequests.push_back(request);
    body = FBody;
    reply = FHandler(request, body);
  }

  std::string out = "HTTP/1.1 " + std::to_string(reply.Status) + " " + ReasonOf(reply.Status) + "\r\n";
  if (reply.SendLength) out += "Content-Length: " + std::to_string(reply.BodyLength) + "\r\n";
  for (const std::string& header : reply.Headers) out += header + "\r\n";
  out += "Connection: close\r\n\r\n";
  if (!SendAll(AFd, out.data(), out.size())) return;

  uint64_t toSend = reply.BodyLength;
  if (reply.CloseAfter) toSend = std::min(toSend, *reply.CloseAfter);
  if (reply.StallAfter) toSend = std::min(toSend, *reply.StallAfter);
  const size_t blockSize = reply.BlockPauseMs ? kPausedBlock : kSendBlock;
  std::string block(size_t(std::min<uint64_t>(blockSize, std::max<uint64_t>(toSend, 1))), '\0');
  for (uint64_t done = 0; done < toSend;) {
    const size_t count = size_t(std::min<uint64_t>(block.size(), toSend - done));
    body.Read(reply.BodyOffset + done, block.data(), count);
    if (!SendAll(AFd, block.data(), count)) return;
    done += count;
    if (reply.BlockPauseMs) Pause(reply.BlockPauseMs);
  }
  if (reply.StallAfter) HoldSilently(AFd);
}
