#include "suite/application_command.h"

#include <QDataStream>
#include <QDeadlineTimer>
#include <QIODevice>
#include <QThread>
#include <cstdio>
#include <optional>

#include "suite/activation_request.h"
#include "suite/single_instance.h"
#include "util/text_utils.h"
#include "widgets/windows/force_foreground.h"

namespace {

// A Wayland launcher hands the program it starts a token for taking the
// focus; a later copy passes its own on to the running one.
constexpr char kActivationTokenVar[] = "XDG_ACTIVATION_TOKEN";

// The 8-byte record: the main window's handle, then the instance handle.
QByteArray InstanceRecord(quint32 AWnd, quint32 AInstance) {
  QByteArray record;
  QDataStream out(&record, QIODevice::WriteOnly);
  out.setByteOrder(QDataStream::LittleEndian);
  out << AWnd << AInstance;
  return record;
}

void ReadInstanceRecord(const QByteArray& ARecord, quint32& oWnd, quint32& oInstance) {
  QDataStream in(ARecord);
  in.setByteOrder(QDataStream::LittleEndian);
  in >> oWnd >> oInstance;
  if (in.status() != QDataStream::Ok) oWnd = oInstance = 0;
}

// A copy that dies closes its socket a moment before its lock goes: the
// lock is tried again for a short while before the copy counts as alive.
bool AcquireWithin(TSingleInstance& AInstance, int AWaitMs) {
  const QDeadlineTimer deadline(AWaitMs);
  while (!AInstance.TryAcquire()) {
    if (deadline.hasExpired()) return false;
    QThread::msleep(20);
  }
  return true;
}

}  // namespace

TZunApplicationCommand::TZunApplicationCommand(const QString& AInstanceGUID)
    : FInstanceGUID(TrimChars(AInstanceGUID, QStringLiteral(" "))) {}

TZunApplicationCommand::~TZunApplicationCommand() = default;

void TZunApplicationCommand::Execute() {
  if (FCheckSingleInstance && !FEverCheckSingleInstance && !FInstanceGUID.isEmpty()) CheckSingleInstance();
  if (FEverInitializeApplication) return;
  FStarted = InitializeApplication();
  FEverInitializeApplication = true;
  if (FIsExistInstance && !FStarted) ActivateExistingInstance();
}

// Taking the lock here, before anything is loaded, is what keeps two copies
// started at nearly the same moment from both running and both saving.
void TZunApplicationCommand::CheckSingleInstance() {
  FIsExistInstance = false;
  if (FInstanceGUID.isEmpty()) return;
  if (!FInstance) FInstance = std::make_unique<TSingleInstance>(FInstanceGUID);
  if (FInstance->Find(kWaitForInstanceMs) == TSingleInstance::TFound::tfFirst) return;
  FIsExistInstance = true;
  FEverCheckSingleInstance = true;
  ReadInstanceRecord(platform::InstanceLock::ReadRecord(FInstance->LockPath()), FWndHandle, FInstanceHandle);
}

void TZunApplicationCommand::ActivateExistingInstance() {
  const QByteArray request = ActivationRequest(qgetenv(kActivationTokenVar));
  FHandedOver = FInstance && FInstance->Send(request, kWaitForInstanceMs);
  if (FHandedOver || TakeOverFromVanishedInstance()) return;
  InstanceNotAnswering();
}

// The running copy ended while this one waited for it (its lock went with
// it): this copy starts in its place rather than leaving the user with none.
bool TZunApplicationCommand::TakeOverFromVanishedInstance() {
  if (!FInstance || !AcquireWithin(*FInstance, kTakeOverGraceMs)) return false;
  FIsExistInstance = false;
  FWndHandle = FInstanceHandle = 0;
  FStarted = InitializeApplication();
  return true;
}

void TZunApplicationCommand::InstanceNotAnswering() {
  std::fprintf(stderr, "The running copy of the program does not answer.\n");
}

bool TZunApplicationCommand::RegisterSingleInstance(QWidget* AWnd, quint32 AInstanceHandle) {
  if (FInstanceGUID.isEmpty()) return false;
  if (!FInstance) FInstance = std::make_unique<TSingleInstance>(FInstanceGUID);
  if (!FInstance->TryAcquire()) return false;
  FWindow = AWnd;
  const quint32 wnd = AWnd ? quint32(AWnd->winId()) : 0;
  return FInstance->Listen(
      [this](const QByteArray& AMessage) {
        const std::optional<QByteArray> token = ActivationRequestToken(AMessage);
        if (!token) return;
        FActivationToken = *token;
        ActivateOwnWindow();
        FActivationToken.clear();
      },
      InstanceRecord(wnd, AInstanceHandle));
}

void TZunApplicationCommand::ActivateOwnWindow() {
  if (!FWindow) return;
  if (FWindow->isMinimized())
    FWindow->showNormal();
  else
    FWindow->show();
  ForceForegroundWindow(FWindow, FActivationToken);
}
