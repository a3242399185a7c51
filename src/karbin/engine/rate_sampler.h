#pragma once

#include <QtGlobal>

// Bytes per second of a transfer, measured over windows of at least a second.
// Times are milliseconds of a 32-bit tick counter; differences are taken
// unsigned, so a counter that wraps around still gives the right interval.
class TZunRateSampler {
public:
  static constexpr quint32 kWindowMs = 1000;

  // Starts measuring from ACount bytes at ANowMs; the rate is 0 until the
  // first full window has passed.
  void Restart(quint32 ANowMs, quint32 ACount);
  // Takes a new sample when a window has passed and returns the rate, else
  // returns the last rate.
  quint32 Sample(quint32 ANowMs, quint32 ACount);
  quint32 Rate() const { return FRate; }

private:
  quint32 FSampleMs = 0;
  quint32 FSampleCount = 0;
  quint32 FRate = 0;
};

// Milliseconds of a monotonic clock, cut to 32 bits like the system's tick
// counter.
quint32 ZunTickCount();
