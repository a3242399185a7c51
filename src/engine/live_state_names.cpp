#include "engine/live_state_names.h"

namespace {

// A pattern is a literal text with at most one "*", which stands for any run
// of characters (also none).
constexpr const char* kLiveStatePatterns[] = {
    // Service-private temporary folders and snap's confinement folder.
    "systemd-private-*", "snap-private-tmp", "snap.*",
    // The display server, its input methods and fonts; display locks.
    ".X11-unix", ".ICE-unix", ".XIM-unix", ".font-unix", ".Test-unix", ".X*-lock", "xauth*",
    // Session services and agents that keep their sockets here.
    "ssh-*", "tmux-*", "screens", "uscreens", "pulse-*", "dbus-*", "keyring-*", "orbit-*",
    "runtime-*", "emacs*", "mc-*",
    // Credential caches, database sockets, running Java machines.
    "krb5cc*", ".s.PGSQL.*", "mysql.sock*", "mysqlx.sock*", "hsperfdata_*",
    // File-system structure of a temporary folder on its own volume.
    "lost+found",
};

bool Matches(QByteArrayView name, QByteArrayView pattern) {
  const qsizetype star = pattern.indexOf('*');
  if (star < 0) return name == pattern;
  const QByteArrayView head = pattern.first(star);
  const QByteArrayView tail = pattern.sliced(star + 1);
  return name.size() >= head.size() + tail.size() && name.startsWith(head) && name.endsWith(tail);
}

}  // namespace

bool IsLiveStateName(QByteArrayView name) {
  for (const char* pattern : kLiveStatePatterns)
    if (Matches(name, QByteArrayView(pattern))) return true;
  return false;
}
