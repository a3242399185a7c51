#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <thread>

#include "karbin/installer_start.h"

// Checks and starts a downloaded installer on a thread of its own: reading
// and hashing the whole file and asking the desktop for a handler take
// seconds, and the window must keep painting and answering meanwhile.
class TInstallerCheck : public QObject {
 public:
  explicit TInstallerCheck(QObject* AParent = nullptr);
  // Abandons a check under way and waits for its thread.
  ~TInstallerCheck() override;

  bool Running() const { return FRunning; }
  // Starts the check of AFile unless one runs. AOnVerified runs when the
  // signature passed, before the start; ADone when all is over. Both run on
  // this object's thread, never after it is gone.
  bool Start(const QString& AFile, const platform::SignaturePolicy& APolicy, std::function<void()> AOnVerified,
             std::function<void(const TInstallerStart&)> ADone);
  // The installer is not to be started after all (the window is going); a
  // check under way still finishes, without a start.
  void Abandon() { FAbandoned = true; }

 private:
  void Join();

  std::thread FThread;
  std::atomic<bool> FAbandoned{false};
  bool FRunning = false;
};
