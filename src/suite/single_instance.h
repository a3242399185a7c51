#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "platform/instance_lock.h"

class TLocalMessageServer;

// One running copy of a program per user. The first copy holds a lock file in
// the user's runtime folder and listens on a local socket beside it; both sit
// in a folder only the user may enter, so only the same user can reach the
// socket. A later copy finds the lock held and sends its request (such as
// "come to the front") over the socket instead of starting.
class TSingleInstance : public QObject {
  Q_OBJECT

 public:
  // AName: the instance name; characters a file name cannot hold are dropped.
  explicit TSingleInstance(const QString& AName, QObject* AParent = nullptr);
  ~TSingleInstance() override;

  // False when there is no safe runtime folder or the name is empty: then no
  // instance can be found or marked.
  bool IsUsable() const { return !FLockPath.isEmpty(); }
  // Takes the lock without waiting; true when this copy is the first.
  bool TryAcquire();
  bool IsFirst() const;

  enum class TFound { tfFirst, tfOther, tfNoAnswer };
  // Waits up to AWaitMs for one of two things: the lock (the other copy is
  // gone, or there never was one: tfFirst), or the other copy's socket
  // (tfOther; it may still be loading when this starts). tfNoAnswer when the
  // lock stayed held and nobody listened in time.
  TFound Find(int AWaitMs);

  // First copy: listens for requests; AOnMessage runs on the GUI thread with
  // every message received. Also stores the record in the lock file.
  bool Listen(std::function<void(const QByteArray&)> AOnMessage, const QByteArray& ARecord);
  // Later copy: delivers one message to the first; true once it was read.
  bool Send(const QByteArray& AMessage, int AWaitMs);

  QString LockPath() const { return FLockPath; }
  QString SocketPath() const { return FSocketPath; }

 private:
  QString FLockPath;
  QString FSocketPath;
  std::unique_ptr<platform::InstanceLock> FLock;
  TLocalMessageServer* FServer = nullptr;
};
