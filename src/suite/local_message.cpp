/*
 * Passes short messages ended by a line feed between processes over local sockets. The server
 * reads one line per connection and answers with one line feed. SendLocalMessage blocks until that
 * answer arrives, while PostLocalMessage waits for it through the event loop using a
 * TLocalDelivery that deletes itself when done. Both senders refuse, before connecting, any
 * message that contains a line feed or is longer than kMaxMessage, and report it as lsNoAnswer.
 */
#include "suite/local_message.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

namespace {

constexpr char kEnd = '\n';

// One message on its way. Nothing here waits: the socket's signals carry it
// and a timer ends it; it deletes itself when the outcome is known.
class TLocalDelivery : public QObject {
 public:
  // The delivery is parented to the application object rather than to the caller, and Finish ends
  // it with deleteLater.
  TLocalDelivery(const QByteArray& AMessage, std::function<void(TLocalSend)> ADone)
      : QObject(QCoreApplication::instance()), FMessage(AMessage + kEnd), FDone(std::move(ADone)) {
    // The message is written only once the connection stands.
    connect(&FSocket, &QLocalSocket::connected, this, [this] {
      FConnected = true;
      FSocket.write(FMessage);
    });
    connect(&FSocket, &QLocalSocket::readyRead, this,
            [this] { Finish(FSocket.read(1) == QByteArray(1, kEnd) ? TLocalSend::lsDelivered : TLocalSend::lsNoAnswer); });
    connect(&FSocket, &QLocalSocket::errorOccurred, this, [this](QLocalSocket::LocalSocketError AError) {
      // An error after the connection was made means a listener was there, so it counts as
      // lsNoAnswer and not as lsNobody.
      const bool nobody = !FConnected && (AError == QLocalSocket::ServerNotFoundError ||
                                          AError == QLocalSocket::ConnectionRefusedError);
      Finish(nobody ? TLocalSend::lsNobody : TLocalSend::lsNoAnswer);
    });
  }

  void Start(const QString& APath, int AWaitMs) {
    // The timer starts before the connection attempt, so AWaitMs bounds the whole delivery,
    // connecting included.
    QTimer::singleShot(AWaitMs, this, [this] { Finish(TLocalSend::lsNoAnswer); });
    FSocket.connectToServer(APath);
  }

 private:
  void Finish(TLocalSend AResult) {
    // The timer, an error and the answer may all arrive; only the first outcome is reported, and
    // any signal raised by the abort finds FFinished already set.
    if (FFinished) return;
    FFinished = true;
    FSocket.abort();
    if (FDone) FDone(AResult);
    // The object is deleted later rather than at once, because Finish runs inside the socket's own
    // signal handlers.
    deleteLater();
  }

  QLocalSocket FSocket;
  QByteArray FMessage;
  std::function<void(TLocalSend)> FDone;
  bool FConnected = false;
  bool FFinished = false;
};

}  // namespace

TLocalMessageServer::TLocalMessageServer(QObject* AParent) : QObject(AParent) {}

bool TLocalMessageServer::Listen(const QString& APath, std::function<void(const QByteArray&)> AOnMessage) {
  FOnMessage = std::move(AOnMessage);
  // A second Listen only replaces the handler, and it succeeds only when the path is the one
  // already in use.
  if (FServer) return FServer->serverName() == APath;
  QLocalServer::removeServer(APath);
  FServer = new QLocalServer(this);
  FServer->setSocketOptions(QLocalServer::UserAccessOption);
  if (!FServer->listen(APath)) {
    delete FServer;
    // The failed server is nulled so that a later Listen can try again.
    FServer = nullptr;
    return false;
  }
  connect(FServer, &QLocalServer::newConnection, this, &TLocalMessageServer::ReadConnection);
  return true;
}

QString TLocalMessageServer::Path() const { return FServer ? FServer->serverName() : QString(); }

void TLocalMessageServer::ReadConnection() {
  while (QLocalSocket* socket = FServer->nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
      if (!socket->canReadLine()) {
        // With no full line yet, the code waits for more data, but a sender that has passed the
        // limit without a line feed is cut off.
        if (socket->bytesAvailable() > kMaxMessage) socket->abort();
        return;
      }
      QByteArray message = socket->readLine(kMaxMessage + 2);
      // A line longer than the limit comes back without its line feed, and its connection is
      // dropped.
      if (!message.endsWith(kEnd)) {
        socket->abort();
        return;
      }
      message.chop(1);
      // The answer goes out before the handler runs, so the sender's wait does not include the
      // handler's work.
      socket->write(QByteArray(1, kEnd));
      socket->flush();
      if (FOnMessage) FOnMessage(message);
    });
  }
}

TLocalSend SendLocalMessage(const QString& ASocketPath, const QByteArray& AMessage, int AWaitMs) {
  if (AMessage.contains(kEnd) || AMessage.size() > TLocalMessageServer::kMaxMessage) return TLocalSend::lsNoAnswer;
  const QDeadlineTimer deadline(AWaitMs);
  QLocalSocket socket;
  socket.connectToServer(ASocketPath);
  if (!socket.waitForConnected(int(deadline.remainingTime()))) {
    const auto error = socket.error();
    // Only these two errors mean that nothing listens; a timeout counts as lsNoAnswer.
    const bool nobody = error == QLocalSocket::ServerNotFoundError || error == QLocalSocket::ConnectionRefusedError;
    return nobody ? TLocalSend::lsNobody : TLocalSend::lsNoAnswer;
  }
  socket.write(AMessage + kEnd);
  if (!socket.waitForBytesWritten(int(deadline.remainingTime()))) return TLocalSend::lsNoAnswer;
  while (socket.bytesAvailable() == 0)
    if (!socket.waitForReadyRead(int(deadline.remainingTime()))) return TLocalSend::lsNoAnswer;
  return socket.read(1) == QByteArray(1, kEnd) ? TLocalSend::lsDelivered : TLocalSend::lsNoAnswer;
}

void PostLocalMessage(const QString& ASocketPath, const QByteArray& AMessage, int AWaitMs,
                      std::function<void(TLocalSend)> ADone) {
  if (AMessage.contains(kEnd) || AMessage.size() > TLocalMessageServer::kMaxMessage) {
    if (ADone) ADone(TLocalSend::lsNoAnswer);
    return;
  }
  (new TLocalDelivery(AMessage, std::move(ADone)))->Start(ASocketPath, AWaitMs);
}
