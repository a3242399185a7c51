// Idle cost of PumpMessages: what a scan pays per call when no event waits.
// The references, measured in the same run: one zero-timeout poll() system
// call (the least a pump that asks the window system can cost) and Qt's own
// full processEvents().
#include "util/pump_messages.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <poll.h>

static void BM_PumpMessagesIdle(benchmark::State& state) {
  for (auto _ : state) PumpMessages();
}
BENCHMARK(BM_PumpMessagesIdle);

static void BM_ReferenceProcessEvents(benchmark::State& state) {
  for (auto _ : state) QCoreApplication::processEvents();
}
BENCHMARK(BM_ReferenceProcessEvents);

static void BM_ReferencePollSyscall(benchmark::State& state) {
  pollfd fd{0, POLLIN, 0};
  for (auto _ : state) benchmark::DoNotOptimize(::poll(&fd, 1, 0));
}
BENCHMARK(BM_ReferencePollSyscall);

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
