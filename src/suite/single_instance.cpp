#include "suite/single_instance.h"

#include "suite/local_message.h"

#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QThread>

namespace {

constexpr int kPollMs = 50;

QString FileNameOf(const QString& AName) {
  QString name;
  for (QChar c : AName.trimmed())
    if (c.isLetterOrNumber() || c == '-' || c == '_' || c == '.' || c == '{' || c == '}') name += c;
  return name;
}

}  // namespace

TSingleInstance::TSingleInstance(const QString& AName, QObject* AParent) : QObject(AParent) {
  const QString name = FileNameOf(AName);
  const QString folder = name.isEmpty() ? QString() : platform::UserRuntimeFolder();
  if (folder.isEmpty()) return;
  FLockPath = folder + name + QStringLiteral(".lock");
  FSocketPath = folder + name + QStringLiteral(".socket");
  FLock = std::make_unique<platform::InstanceLock>(FLockPath);
}

TSingleInstance::~TSingleInstance() = default;

bool TSingleInstance::TryAcquire() { return FLock && FLock->TryLock(); }

bool TSingleInstance::IsFirst() const { return FLock && FLock->IsHeld(); }

TSingleInstance::TFound TSingleInstance::Find(int AWaitMs) {
  if (!IsUsable()) return TFound::tfFirst;
  const QDeadlineTimer deadline(AWaitMs);
  for (;;) {
    if (TryAcquire()) return TFound::tfFirst;
    QLocalSocket probe;
    probe.connectToServer(FSocketPath);
    if (probe.waitForConnected(kPollMs)) return TFound::tfOther;
    if (deadline.hasExpired()) return TFound::tfNoAnswer;
    QThread::msleep(kPollMs);
  }
}

bool TSingleInstance::Listen(std::function<void(const QByteArray&)> AOnMessage, const QByteArray& ARecord) {
  if (!IsFirst()) return false;
  if (!FServer) FServer = new TLocalMessageServer(this);
  // Holding the lock makes any socket file left there a dead one.
  if (!FServer->Listen(FSocketPath, std::move(AOnMessage))) return false;
  FLock->WriteRecord(ARecord);
  return true;
}

bool TSingleInstance::Send(const QByteArray& AMessage, int AWaitMs) {
  return IsUsable() && SendLocalMessage(FSocketPath, AMessage, AWaitMs) == TLocalSend::lsDelivered;
}
