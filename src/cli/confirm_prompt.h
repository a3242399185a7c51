#pragma once

#include <QString>

class StopSignal;

// Asks the question on standard error and reads one line from standard input
// (a terminal). True only for "y" or "yes" in any letter case; false for
// anything else, for the end of input and for Ctrl-C while waiting.
bool Confirm(const QString& question, StopSignal& stop);
