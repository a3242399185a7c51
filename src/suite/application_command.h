#pragma once

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

class TSingleInstance;

// The first of the program's own code that runs: makes sure one copy runs per
// user, then lets a subclass start the application. A later copy hands over
// to the running one (which comes to the front) and ends without loading or
// writing anything.
class TZunApplicationCommand {
 public:
  explicit TZunApplicationCommand(const QString& AInstanceGUID);
  virtual ~TZunApplicationCommand();
  TZunApplicationCommand(const TZunApplicationCommand&) = delete;
  TZunApplicationCommand& operator=(const TZunApplicationCommand&) = delete;

  bool ExistInstance() const { return FIsExistInstance; }
  bool EnableCheckSingleInstance() const { return FCheckSingleInstance; }
  void SetEnableCheckSingleInstance(bool AValue) { FCheckSingleInstance = AValue; }
  QString InstanceGUID() const { return FInstanceGUID; }
  quint32 InstanceHandle() const { return FInstanceHandle; }
  quint32 WndHandle() const { return FWndHandle; }

  // Runs the check and the start, once.
  void Execute();
  // Marks this copy as the running one and lets later copies bring AWnd to
  // the front. False when the name is empty, another copy holds the mark, or
  // the mark cannot be made.
  bool RegisterSingleInstance(QWidget* AWnd, quint32 AInstanceHandle);

  // Whether InitializeApplication started the application in this process.
  bool Started() const { return FStarted; }
  // The exit code for a copy that did not start: 0 once the running copy
  // took the hand-over, 1 when it never answered (and was still there).
  int HandOverExitCode() const { return FHandedOver ? 0 : 1; }

  // How long a later copy waits for the running one, which may still be
  // loading when the later one starts.
  static constexpr int kWaitForInstanceMs = 5000;
  // How long a copy whose answer broke off waits for its lock to go.
  static constexpr int kTakeOverGraceMs = 1000;

 protected:
  // True when this process started the application itself.
  virtual bool InitializeApplication() { return false; }
  // The running copy: a later one asked it to come to the front. Shows the
  // registered window, restored, in the foreground.
  virtual void ActivateOwnWindow();
  // While ActivateOwnWindow runs: the later copy's activation token, empty
  // when it had none.
  QByteArray ActivationToken() const { return FActivationToken; }
  // A later copy: the running one holds the lock but did not take the
  // hand-over in time. The base says so on the error output.
  virtual void InstanceNotAnswering();

 private:
  void CheckSingleInstance();
  void ActivateExistingInstance();
  bool TakeOverFromVanishedInstance();

  bool FIsExistInstance = false;
  bool FCheckSingleInstance = true;
  QString FInstanceGUID;
  quint32 FInstanceHandle = 0;
  quint32 FWndHandle = 0;
  bool FEverCheckSingleInstance = false;
  bool FEverInitializeApplication = false;
  bool FStarted = false;
  bool FHandedOver = false;
  std::unique_ptr<TSingleInstance> FInstance;
  QPointer<QWidget> FWindow;
  QByteArray FActivationToken;  // the later copy's, while its request is served
};
