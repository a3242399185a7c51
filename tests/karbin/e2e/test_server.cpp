// A loopback HTTP server for driving the real installer: serves one file,
// by a mode that can make it misbehave, and slowly when asked, so that a
// download lasts long enough to be interrupted. Prints its port, then serves
// until it is killed. Every request is noted on the standard error, with its
// range header ("GET /path range=bytes=N-").
// Usage: karbin_test_server FILE [MODE] [PAUSE_MS]
//   MODE: honour (default), notfound, nolength

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <chrono>

#include "support/loopback_http_server.h"

namespace {

bool ModeOf(const std::string& AName, TLoopbackMode& oMode) {
  if (AName == "honour") oMode = TLoopbackMode::lmHonour;
  else if (AName == "notfound") oMode = TLoopbackMode::lmNotFound;
  else if (AName == "nolength") oMode = TLoopbackMode::lmNoLength;
  else return false;
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  TLoopbackMode mode = TLoopbackMode::lmHonour;
  if (argc < 2 || argc > 4 || (argc > 2 && !ModeOf(argv[2], mode))) {
    std::fprintf(stderr, "usage: karbin_test_server FILE [honour|notfound|nolength] [PAUSE_MS]\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  if (!in) return 1;
  const uint32_t pause = argc > 3 ? uint32_t(std::stoul(argv[3])) : 0;
  TLoopbackHttpServer server(TLoopbackBody::FromBytes(bytes.str()));
  const auto apply = [&server, pause](TLoopbackMode AMode) {
    const TLoopbackHttpServer::THandler base = TLoopbackHttpServer::HandlerOf(AMode);
    server.SetHandler([base, pause](const TLoopbackRequest& ARequest, const TLoopbackBody& ABody) {
      std::fprintf(stderr, "%s %s range=%s\n", ARequest.Method.c_str(), ARequest.Target.c_str(),
                   ARequest.Range.c_str());
      std::fflush(stderr);
      TLoopbackReply reply = base(ARequest, ABody);
      reply.BlockPauseMs = pause;
      return reply;
    });
  };
  apply(mode);
  std::printf("%u\n", unsigned(server.Port()));
  std::fflush(stdout);
  for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
}
