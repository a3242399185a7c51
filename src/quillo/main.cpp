// Quillo: the disk cleaner's window program.

#include <QApplication>
#include <vector>

#include "quillo/app_command.h"
#include "quillo/common/art.h"
#include "quillo/global_lifetime.h"
#include "quillo/globals/global_objects.h"
#include "quillo/main_window/main_window.h"
#include "suite/quit_signals.h"
#include "suite/screen_fit.h"
#include "widgets/access/access_factory.h"
#include "widgets/skin/whole_frame_style.h"
#include "widgets/text/font_config_warm_up.h"
#include "widgets/text/tahoma_font.h"

int main(int argc, char* argv[]) {
  // The application object takes its own options out of argv.
  const std::vector<char*> arguments(argv, argv + argc + 1);
  // The font configuration is read and the main window's pictures decoded
  // on workers while the toolkit connects to the display.
  const TFontConfigWarmUp fontConfig;
  const TArtPreload artPreload(MainWindowArt());
  QApplication application(argc, argv);
  const TTahomaFontAhead tahomaAhead(&fontConfig);
  QApplication::setStyle(new TWholeFrameStyle);
  FitScaleToScreen(TfrmZKR::kClientSize, arguments.data());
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
