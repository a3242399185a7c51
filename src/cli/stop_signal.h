#pragma once

#include <QObject>

#include <functional>
#include <memory>

class QSocketNotifier;

// Ctrl-C (SIGINT) and SIGTERM as a stop request. The signal handler only
// writes a byte to a pipe; the request is acted on in the event loop, which
// the cleaners pump while they scan, so OnStop runs on the main thread and may
// call StopScan. A second signal ends the program at once (default action),
// for a user whose first request is not honoured soon enough.
class StopSignal : public QObject {
public:
  StopSignal();
  ~StopSignal() override;
  StopSignal(const StopSignal&) = delete;
  StopSignal& operator=(const StopSignal&) = delete;

  // Whether a stop was requested. Also true before OnStop ran: the flag is
  // set in the handler itself.
  bool Requested() const;

  // Becomes readable when a request arrives; for code that waits outside
  // the event loop (a question on the terminal). -1 when unavailable.
  int WakeFd() const;

  // Called on the main thread once a request arrived; replaced by each call.
  void SetOnStop(std::function<void()> onStop) { onStop_ = std::move(onStop); }

private:
  void Drain();

  std::function<void()> onStop_;
  std::unique_ptr<QSocketNotifier> notifier_;
};
