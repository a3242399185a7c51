// Quillo: the disk cleaner's window program.

#include <QApplication>

#include "quillo/app_command.h"
#include "quillo/global_lifetime.h"
#include "quillo/globals/global_objects.h"
#include "suite/quit_signals.h"
#include "widgets/access/access_factory.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  InstallAccessFactory();
  TGlobalObjects globals;
  AppCommand->Execute();
  if (!AppCommand->Started()) return AppCommand->HandOverExitCode();
  const TQuitRequests quitRequests(QuitWhenIdle, SaveSessionState);
  const int result = QApplication::exec();
  EndMainWindow();
  ShutdownSave();
  return result;
}
