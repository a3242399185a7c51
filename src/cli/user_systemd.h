#pragma once

#include <QString>
#include <QStringList>

// The user's own systemd: where user units live and how to talk to the
// manager of this session.
namespace user_systemd {

// $XDG_CONFIG_HOME/systemd/user/ (or ~/.config/systemd/user/); empty when
// there is no home folder.
QString UnitFolder();

// True when a user manager runs for this session (its private socket is in
// $XDG_RUNTIME_DIR/systemd/).
bool ManagerRunning();

struct CallResult {
  bool ok = false;
  QString output;  // standard output, trimmed
  QString error;   // what went wrong, for people
};

// Runs "systemctl --user ARGS" directly (never through a shell) and waits.
CallResult Systemctl(const QStringList& args);

}  // namespace user_systemd
