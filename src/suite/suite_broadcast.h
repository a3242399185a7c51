#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <optional>

#include "suite/local_message.h"

// The number a message name stands for, the same in every program: a stable
// value from 0xC000 to 0xFFFF derived from the name (letter case ignored).
quint32 RegisteredMessageId(const QString& AName);

// A broadcast: a named message with two numbers, as "NAME WPARAM LPARAM".
struct TBroadcast {
  QString Name;
  quint32 WParam = 0;
  quint32 LParam = 0;
};
QByteArray EncodeBroadcast(const TBroadcast& AMessage);
// Nothing for text that is not exactly a name and two unsigned 32-bit
// decimal numbers separated by single blanks.
std::optional<TBroadcast> DecodeBroadcast(const QByteArray& AText);

// The suite's programs of one user talk to each other here: each listening
// program has a socket of its own in the user's private runtime folder, and a
// broadcast is delivered to every one of them.
class TSuiteBroadcast : public QObject {
 public:
  explicit TSuiteBroadcast(QObject* AParent = nullptr);

  // Starts listening; AOnMessage runs on the GUI thread for every
  // well-formed broadcast (malformed ones are dropped here).
  bool Listen(std::function<void(const TBroadcast&)> AOnMessage);
  QString SocketPath() const;

  // Delivers to every listening program of this user except this one's own
  // listener; returns how many took it. Sockets of programs that are gone
  // are removed on the way.
  // Blocks up to AWaitMs for each receiver: not on a thread that keeps
  // windows alive.
  int Send(const TBroadcast& AMessage, int AWaitMs = kWaitMs) const;
  // The same without waiting, through this thread's event loop: returns at
  // once, and ADone (when given) learns there how many took it, after AWaitMs
  // at the latest. A stuck receiver delays nobody.
  void Post(const TBroadcast& AMessage, std::function<void(int ADelivered)> ADone = {},
            int AWaitMs = kWaitMs) const;

  static constexpr int kWaitMs = 1000;

 private:
  // The sockets of the other listening programs.
  QStringList Receivers() const;
  static int Counted(const QString& APath, TLocalSend AResult);

  TLocalMessageServer* FServer = nullptr;
};

// The language change: its name, and the numbers a listener checks.
inline const QString kLanguageChangedMessage = QStringLiteral("RERAVIRE_BroadcastLanguageChanged");
TBroadcast LanguageChangedBroadcast(quint16 ALanguageId);
// The language id of a language-change broadcast: the flag must be set and
// the low half of the second number must repeat the message's own id.
std::optional<quint16> LanguageOfBroadcast(const TBroadcast& AMessage);

// Tells every listening program of the suite that the language changed,
// without waiting for any of them.
void BroadcastLanguageChanged(quint16 ALanguageId);
