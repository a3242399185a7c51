#pragma once

#include <QString>

namespace platform {

// Window show commands callers may pass; the desktop decides what it honours.
enum ShowCommand : int { SW_HIDE = 0, SW_SHOWNORMAL = 1, SW_SHOWMINIMIZED = 2, SW_SHOWMAXIMIZED = 3 };

// Starts the executable program file directly, detached, with the parameter
// text split into arguments as a shell would (quotes group, no expansion).
bool StartProgram(const QString& program, const QString& parameters);

// The shell's "open": a program file is started directly; a document, folder
// or address is handed to the desktop's opener. Returns whether the request
// was accepted.
bool ShellOpen(const QString& file, const QString& parameters, int showCommand);

// The help document of a language pack, relative to the pack's folder: the
// pack's HTML help here, which the program shows in a window of its own.
QString HelpDocumentName();

}  // namespace platform
