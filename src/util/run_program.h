#pragma once

#include <QString>

// Asks the shell to "open" a program, document or address with the given
// parameter text and show command, with no owner window and no working
// folder. Returns whether the request was accepted.
bool RunProgram(const QString& file, const QString& parameters, int showCommand);
