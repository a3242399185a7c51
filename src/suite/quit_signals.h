#pragma once

#include <QObject>
#include <functional>

#include "platform/quit_signals.h"

class QSocketNotifier;

// The requests from outside to end the program or to keep its state, turned
// into calls on the GUI thread:
// - SIGTERM and SIGHUP call OnQuit from the event loop (the signal handler
//   only wakes the loop), so the program can end its work, save and leave as
//   at a normal exit;
// - the end of the desktop session calls OnSaveState while the session
//   manager waits; the program may be ended right after it.
// One per process; a second one watches no signals.
class TQuitRequests : public QObject {
 public:
  TQuitRequests(std::function<void()> AOnQuit, std::function<void()> AOnSaveState, QObject* AParent = nullptr);
  ~TQuitRequests() override;

  bool WatchesSignals() const { return FPipe.Valid(); }

 private:
  void SignalsArrived();

  std::function<void()> FOnQuit;
  std::function<void()> FOnSaveState;
  platform::QuitSignalPipe FPipe;
  QSocketNotifier* FNotifier = nullptr;
};
