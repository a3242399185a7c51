#pragma once

class QWidget;

// Brings AWindow's top-level window to the front and asks for it to become
// the active window. Returns false when there is no shown window to bring
// forward. Some window systems activate later (asynchronously), so true
// means the window is active or has been asked to become so.
bool ForceForegroundWindow(QWidget* AWindow);
