#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>

class QLocalServer;

// Short messages between programs of the same user over a local socket: one
// message per connection, ended by a line feed; the reader answers with a
// line feed once it has the whole message, so the writer knows it arrived.
class TLocalMessageServer : public QObject {
  Q_OBJECT

 public:
  // Longer messages are dropped with their connection unread.
  static constexpr qsizetype kMaxMessage = 4096;

  explicit TLocalMessageServer(QObject* AParent = nullptr);

  // Listens at APath (a socket file left there is replaced: the caller makes
  // sure no live program owns it). Only the same user may connect.
  bool Listen(const QString& APath, std::function<void(const QByteArray&)> AOnMessage);
  QString Path() const;

 private:
  void ReadConnection();

  QLocalServer* FServer = nullptr;
  std::function<void(const QByteArray&)> FOnMessage;
};

enum class TLocalSend { lsDelivered, lsNobody, lsNoAnswer };

// Delivers one message (without line feeds) to the server at ASocketPath.
// lsNobody when no program listens there (the socket file is missing or
// dead), lsNoAnswer when one listens but did not take it in time. Blocks for
// up to AWaitMs: not for a thread that keeps windows alive.
TLocalSend SendLocalMessage(const QString& ASocketPath, const QByteArray& AMessage, int AWaitMs);

// The same without waiting: the message goes out through the calling
// thread's event loop, and ADone (when given) learns the outcome there,
// after AWaitMs at the latest. A receiver that accepts and never reads holds
// up nobody.
void PostLocalMessage(const QString& ASocketPath, const QByteArray& AMessage, int AWaitMs,
                      std::function<void(TLocalSend)> ADone = {});
