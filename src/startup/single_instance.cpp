/*
 * Keeps one copy per user, using a lock file and a local socket in the user's runtime folder, both
 * named from a filtered instance name. The first copy takes the lock, then Listen opens the socket
 * and writes a record into the lock. A later copy uses Find, which polls the lock and the socket
 * until one of them succeeds or the wait ends. It then uses Send to pass one message ended by a
 * line feed and waits for a one-byte line-feed answer. Without a usable name or folder no lock
 * exists, and Find reports the copy as the first.
 */
#include "startup/single_instance.h"

#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QVariant>

namespace {

constexpr int kPollMs = 50;
constexpr char kAnswer = '\n';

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
  // FLock stays null here, so TryAcquire and IsFirst return false.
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
    // The lock is tried first in each round, so a running copy that ends during the wait lets this
    // one become the first.
    if (TryAcquire()) return TFound::tfFirst;
    QLocalSocket probe;
    probe.connectToServer(FSocketPath);
    // A copy that accepts the connection counts as found even before it answers.
    if (probe.waitForConnected(kPollMs)) return TFound::tfOther;
    // The deadline is checked after a full try, so even a zero wait makes one round; each round
    // takes up to two polls of 50 ms.
    if (deadline.hasExpired()) return TFound::tfNoAnswer;
    QThread::msleep(kPollMs);
  }
}

bool TSingleInstance::Listen(std::function<void(const QByteArray&)> AOnMessage, const QByteArray& ARecord) {
  if (!IsFirst()) return false;
  FOnMessage = std::move(AOnMessage);
  if (!FServer) {
    // Holding the lock makes any socket file left there a dead one.
    QLocalServer::removeServer(FSocketPath);
    FServer = new QLocalServer(this);
    FServer->setSocketOptions(QLocalServer::UserAccessOption);
    if (!FServer->listen(FSocketPath)) {
      // The failed server is deleted and nulled so that a later Listen tries again.
      delete FServer;
      FServer = nullptr;
      return false;
    }
    connect(FServer, &QLocalServer::newConnection, this, &TSingleInstance::ReadConnection);
  }
  // This also runs on a repeated Listen, so the newest record replaces the earlier one.
  FLock->WriteRecord(ARecord);
  return true;
}

// One message per connection, ended by the writer; the answer tells the
// writer it arrived.
void TSingleInstance::ReadConnection() {
  while (QLocalSocket* socket = FServer->nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
      // Bytes from earlier readyRead calls are kept on the socket as a property and joined with
      // the new ones until the line feed arrives.
      QByteArray message = socket->property("message").toByteArray() + socket->readAll();
      if (!message.endsWith(kAnswer)) {
        socket->setProperty("message", message);
        return;
      }
      message.chop(1);
      socket->write(QByteArray(1, kAnswer));
      socket->flush();
      if (FOnMessage) FOnMessage(message);
    });
  }
}

bool TSingleInstance::Send(const QByteArray& AMessage, int AWaitMs) {
  // A message containing a line feed would be cut short at the reader, so it is refused.
  if (!IsUsable() || AMessage.contains(kAnswer)) return false;
  const QDeadlineTimer deadline(AWaitMs);
  QLocalSocket socket;
  socket.connectToServer(FSocketPath);
  // Each wait gets only what is left of one deadline, so the whole exchange stays within AWaitMs.
  if (!socket.waitForConnected(int(deadline.remainingTime()))) return false;
  socket.write(AMessage + kAnswer);
  if (!socket.waitForBytesWritten(int(deadline.remainingTime()))) return false;
  while (socket.bytesAvailable() == 0)
    if (!socket.waitForReadyRead(int(deadline.remainingTime()))) return false;
  return socket.read(1) == QByteArray(1, kAnswer);
}
