#include "suite/suite_broadcast.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <memory>

#include "platform/instance_lock.h"
#include "suite/local_message.h"

namespace {

const QString kSocketPrefix = QStringLiteral("suite-broadcast.");
const QString kSocketSuffix = QStringLiteral(".socket");

QString SocketFolder() { return platform::UserRuntimeFolder(); }

std::optional<quint32> ReadNumber(const QByteArray& AText) {
  if (AText.isEmpty() || AText.size() > 10) return std::nullopt;
  for (char c : AText)
    if (c < '0' || c > '9') return std::nullopt;
  bool ok = false;
  const quint32 value = AText.toUInt(&ok);
  return ok ? std::optional<quint32>(value) : std::nullopt;
}

bool IsName(const QByteArray& AText) {
  if (AText.isEmpty() || AText.size() > 255) return false;
  for (char c : AText)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-'))
      return false;
  return true;
}

}  // namespace

quint32 RegisteredMessageId(const QString& AName) {
  // FNV-1a over the upper-cased UTF-16 units.
  quint32 hash = 2166136261u;
  for (QChar c : AName.toUpper()) {
    hash = (hash ^ c.unicode()) * 16777619u;
  }
  return 0xC000u + hash % 0x4000u;
}

QByteArray EncodeBroadcast(const TBroadcast& AMessage) {
  return AMessage.Name.toUtf8() + ' ' + QByteArray::number(AMessage.WParam) + ' ' +
         QByteArray::number(AMessage.LParam);
}

std::optional<TBroadcast> DecodeBroadcast(const QByteArray& AText) {
  const QList<QByteArray> parts = AText.split(' ');
  if (parts.size() != 3 || !IsName(parts[0])) return std::nullopt;
  const std::optional<quint32> w = ReadNumber(parts[1]);
  const std::optional<quint32> l = ReadNumber(parts[2]);
  if (!w || !l) return std::nullopt;
  return TBroadcast{QString::fromLatin1(parts[0]), *w, *l};
}

TSuiteBroadcast::TSuiteBroadcast(QObject* AParent) : QObject(AParent) {}

QString TSuiteBroadcast::SocketPath() const { return FServer ? FServer->Path() : QString(); }

bool TSuiteBroadcast::Listen(std::function<void(const TBroadcast&)> AOnMessage) {
  const QString folder = SocketFolder();
  if (folder.isEmpty()) return false;
  if (!FServer) FServer = new TLocalMessageServer(this);
  // The process id makes the name unique among the living; a file of that
  // name can only be left by a dead process that had the same id.
  const QString path = folder + kSocketPrefix + QString::number(QCoreApplication::applicationPid()) + kSocketSuffix;
  return FServer->Listen(path, [handler = std::move(AOnMessage)](const QByteArray& AText) {
    if (const std::optional<TBroadcast> message = DecodeBroadcast(AText); message && handler) handler(*message);
  });
}

QStringList TSuiteBroadcast::Receivers() const {
  const QString folder = SocketFolder();
  if (folder.isEmpty()) return {};
  QStringList paths;
  const QStringList names =
      QDir(folder).entryList({kSocketPrefix + u'*' + kSocketSuffix}, QDir::System | QDir::Files | QDir::NoSymLinks);
  for (const QString& name : names)
    if (folder + name != SocketPath()) paths.append(folder + name);
  return paths;
}

int TSuiteBroadcast::Send(const TBroadcast& AMessage, int AWaitMs) const {
  const QByteArray text = EncodeBroadcast(AMessage);
  int delivered = 0;
  for (const QString& path : Receivers()) delivered += Counted(path, SendLocalMessage(path, text, AWaitMs));
  return delivered;
}

void TSuiteBroadcast::Post(const TBroadcast& AMessage, std::function<void(int ADelivered)> ADone, int AWaitMs) const {
  const QStringList receivers = Receivers();
  if (receivers.isEmpty()) {
    if (ADone) ADone(0);
    return;
  }
  struct TTally {
    int Left;
    int Delivered = 0;
    std::function<void(int)> Done;
  };
  const auto tally = std::make_shared<TTally>(TTally{int(receivers.size()), 0, std::move(ADone)});
  const QByteArray text = EncodeBroadcast(AMessage);
  for (const QString& path : receivers) {
    PostLocalMessage(path, text, AWaitMs, [tally, path](TLocalSend AResult) {
      tally->Delivered += Counted(path, AResult);
      if (--tally->Left == 0 && tally->Done) tally->Done(tally->Delivered);
    });
  }
}

int TSuiteBroadcast::Counted(const QString& APath, TLocalSend AResult) {
  // A socket nobody listens on is what a program that is gone left behind.
  if (AResult == TLocalSend::lsNobody) QFile::remove(APath);
  return AResult == TLocalSend::lsDelivered ? 1 : 0;
}

TBroadcast LanguageChangedBroadcast(quint16 ALanguageId) {
  const quint32 id = RegisteredMessageId(kLanguageChangedMessage);
  return {kLanguageChangedMessage, 1, (quint32(ALanguageId) << 16) | (id & 0xFFFFu)};
}

std::optional<quint16> LanguageOfBroadcast(const TBroadcast& AMessage) {
  const quint32 id = RegisteredMessageId(kLanguageChangedMessage);
  if (AMessage.Name.compare(kLanguageChangedMessage, Qt::CaseInsensitive) != 0 || AMessage.WParam == 0) return std::nullopt;
  if ((AMessage.LParam & 0xFFFFu) != (id & 0xFFFFu)) return std::nullopt;
  return quint16(AMessage.LParam >> 16);
}

void BroadcastLanguageChanged(quint16 ALanguageId) { TSuiteBroadcast().Post(LanguageChangedBroadcast(ALanguageId)); }
