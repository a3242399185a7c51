#pragma once

#include <QByteArray>
#include <QList>

namespace platform::posix {

// Starts argv[0] (a path, or a name looked up in PATH) with the given native
// arguments as a detached process (own session, reaped by init). Returns
// whether the program image was started.
bool SpawnDetached(const QList<QByteArray>& argv);

}  // namespace platform::posix
