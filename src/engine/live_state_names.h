#pragma once

#include <QByteArrayView>

// Whether an entry directly in a shared temporary folder is the live state of
// a running system: service-private folders, display and session sockets,
// agents' folders, credential caches. Removing them breaks what is running
// (a service loses its private folder, the display its socket), and the
// in-use probe cannot see it, because nothing holds them open. Matched on the
// native name, case-sensitively, as the programs that create them spell them.
bool IsLiveStateName(QByteArrayView name);
