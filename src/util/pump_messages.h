#pragma once

// Handles every event waiting for the calling thread and returns at once when
// there is none. Long work on the GUI thread calls it between steps, so its
// own window (a Stop button, a timer) keeps working; those handlers run
// inside this call. A request to quit the event loop is not acted on here.
void PumpMessages();
