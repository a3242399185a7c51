#include "util/run_program.h"

#include "platform/shell.h"

bool RunProgram(const QString& file, const QString& parameters, int showCommand) {
  return platform::ShellOpen(file, parameters, showCommand);
}
