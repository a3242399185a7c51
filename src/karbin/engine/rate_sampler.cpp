#include "karbin/engine/rate_sampler.h"

#include <chrono>

void TZunRateSampler::Restart(quint32 ANowMs, quint32 ACount) {
  FSampleMs = ANowMs;
  FSampleCount = ACount;
  FRate = 0;
}

quint32 TZunRateSampler::Sample(quint32 ANowMs, quint32 ACount) {
  const quint32 elapsed = ANowMs - FSampleMs;
  if (elapsed < kWindowMs) return FRate;
  // 64-bit and rounded to nearest; with at least a second elapsed the rate
  // never exceeds the byte difference, so it fits in 32 bits.
  const quint64 bytes = quint32(ACount - FSampleCount);
  FRate = quint32((bytes * 1000 + elapsed / 2) / elapsed);
  FSampleMs = ANowMs;
  FSampleCount = ACount;
  return FRate;
}

quint32 ZunTickCount() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return quint32(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}
