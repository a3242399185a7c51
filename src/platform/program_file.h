#pragma once

#include <QString>

namespace platform {

// How an attempt to start a downloaded program file ended.
enum class ProgramStart {
  psStarted,    // the program, or the handler that runs it, was started
  psNoHandler,  // the file is not native and nothing on this system runs it
  psFailed,     // the file is missing, or the start itself failed
};

// Starts a program file detached, without arguments. A native program (an
// executable image or script of this system) is started directly. A Windows
// program goes to the desktop's handler for its type when one is set up,
// else to Wine when it is installed; with neither, psNoHandler.
ProgramStart StartProgramFile(const QString& file);

// Sets or clears the execute permission bits of a regular file (never
// following a symlink); false when the file cannot be changed.
bool SetExecutable(const QString& file, bool executable);
bool IsExecutable(const QString& file);

}  // namespace platform
