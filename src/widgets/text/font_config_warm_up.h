#pragma once

#include <future>

// Reading the system's font configuration is the slowest part of the first
// text a program draws. This begins it on a worker thread before the
// application object exists (it needs no toolkit), so that it runs while the
// toolkit connects to the display. Wait() and the end of this object wait for
// it. Where the build has no font configuration library, it does nothing.
class TFontConfigWarmUp {
 public:
  TFontConfigWarmUp();
  ~TFontConfigWarmUp();
  TFontConfigWarmUp(const TFontConfigWarmUp&) = delete;
  TFontConfigWarmUp& operator=(const TFontConfigWarmUp&) = delete;

  void Wait() const;

 private:
  std::shared_future<void> FDone;
};
