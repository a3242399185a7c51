#pragma once

#include <QByteArray>

class QWidget;

// Brings AWindow's top-level window to the front and asks for it to become
// the active window. Returns false when there is no shown window to bring
// forward. Some window systems activate later (asynchronously), so true
// means the window is active or has been asked to become so.
//
// Under Wayland a program cannot raise or focus its own window: the
// compositor does so when handed an activation token from the launch the
// user asked for (AActivationToken, from a copy started later). Without one
// the request is only a hint, which the compositor may show as a demand for
// attention or ignore.
bool ForceForegroundWindow(QWidget* AWindow, const QByteArray& AActivationToken = {});
