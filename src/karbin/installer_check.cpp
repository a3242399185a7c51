/*
 * Checks and starts an installer on a std::thread and reports back through queued calls to this
 * object. Start refuses while FRunning is set. The thread asks mayStart before starting, which
 * returns false once abandoned; the queued done clears FRunning.
 */
#include "karbin/installer_check.h"

#include <QMetaObject>

TInstallerCheck::TInstallerCheck(QObject* AParent) : QObject(AParent) {}

TInstallerCheck::~TInstallerCheck() {
  Abandon();
  Join();
}

void TInstallerCheck::Join() {
  if (FThread.joinable()) FThread.join();
}

bool TInstallerCheck::Start(const QString& AFile, const platform::SignaturePolicy& APolicy,
                            std::function<void()> AOnVerified, std::function<void(const TInstallerStart&)> ADone) {
  // Only the queued done call clears FRunning.
  if (FRunning) return false;
  // A finished thread is joined before FThread is reassigned, since assigning to a joinable
  // std::thread terminates.
  Join();
  FRunning = true;
  // Cleared so an earlier Abandon does not block this check.
  FAbandoned = false;
  // Calls queued to this object are dropped once it is gone, and it waits
  // for the thread before it goes.
  FThread = std::thread([this, AFile, APolicy, onVerified = std::move(AOnVerified), done = std::move(ADone)] {
    const auto mayStart = [this, &onVerified] {
      if (FAbandoned) return false;
      QMetaObject::invokeMethod(this, onVerified, Qt::QueuedConnection);
      return true;
    };
    const TInstallerStart result = VerifyAndStartInstaller(AFile, APolicy, mayStart);
    QMetaObject::invokeMethod(
        this,
        [this, result, done] {
          // Running() is false by the time done runs.
          FRunning = false;
          done(result);
        },
        Qt::QueuedConnection);
  });
  return true;
}
