// Quillo: the disk cleaner's window program.

#include <QApplication>

#include "startup/app_command.h"
#include "startup/global_objects.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  TGlobalObjects globals;
  AppCommand->Execute();
  // A copy that did not start ends here, before the event loop, with the hand-over's exit code.
  if (!AppCommand->Started()) return AppCommand->HandOverExitCode();
  const int result = QApplication::exec();
  // Runs only in the copy that started, after the event loop has returned.
  ShutdownSave();
  return result;
}
