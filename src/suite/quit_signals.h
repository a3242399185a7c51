#pragma once

#include <functional>

// Ends the program the normal way when the system asks it to: on SIGTERM,
// SIGHUP and SIGINT, AOnQuit runs on the GUI thread (through a self-pipe
// watched by the event loop, since nothing else is safe in a signal
// handler), so that what the program keeps at a normal exit is kept then
// too. AOnQuit runs once; a second signal while it runs is ignored. Call it
// once, after the application object exists.
void InstallQuitSignals(std::function<void()> AOnQuit);
