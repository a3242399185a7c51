#pragma once

#include <QSize>

// The pixel ratio at which a window of ASize (device-independent pixels) fits
// into AAvailable (device pixels): ARatio itself when it fits; else the
// largest quarter step that fits, so that art and fonts stay on the steps
// they are drawn for, but never below the smaller of 1 and ARatio, where
// text would become unreadable.
qreal FittingRatio(const QSize& ASize, const QSize& AAvailable, qreal ARatio);

// Called right after the application object is made and before any window:
// when a window of ASize would not fit into the primary screen's available
// area at the pixel ratio asked for (QT_SCALE_FACTOR and the screen's own),
// starts the program again, same process, same arguments (AArguments: argv
// as main() received it, null-terminated), at the fitting ratio. The new
// start restores the user's own scale setting for the programs it starts.
void FitScaleToScreen(const QSize& ASize, char* const* AArguments);
