#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

// Marks the one running instance of a program per user: an exclusive lock on
// a file in the user's runtime folder. The lock belongs to the open file, so
// it ends with the process however that ends (a crash leaves nothing stale),
// and it is not inherited by programs started from the holder.
namespace platform {

// $XDG_RUNTIME_DIR when it is a folder of the current user that only the user
// may enter, else a private folder (created with mode 0700) in the temporary
// folder. Empty when neither can be had safely. Ends with the separator.
QString UserRuntimeFolder();

class InstanceLock {
public:
  // path: the lock file, created (mode 0600) when missing.
  explicit InstanceLock(const QString& path);
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  QString Path() const { return path_; }
  // Takes the lock without waiting; true when this process holds it now.
  bool TryLock();
  bool IsHeld() const;
  // Replaces the file's content while the lock is held.
  bool WriteRecord(const QByteArray& record);
  // The content of a lock file, held by whoever; empty when unreadable.
  static QByteArray ReadRecord(const QString& path);

private:
  struct State;
  QString path_;
  std::unique_ptr<State> state_;
};

}  // namespace platform
