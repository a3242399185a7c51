// Karbin: the suite's online installer.

#include <QApplication>
#include <QFile>
#include <utility>
#include <vector>

#include "karbin/form_qx_main.h"
#include "karbin/karbin_command.h"
#include "suite/quit_signals.h"
#include "suite/screen_fit.h"
#include "widgets/access/access_factory.h"
#include "widgets/skin/whole_frame_style.h"
#include "widgets/windows/message_box.h"

namespace {

// For tests that drive the real program: every status line, one per line,
// appended to the file named by KARBIN_STATUS_LOG.
void LogStatusLines(TFormQXMain* AForm) {
  const QString file = qEnvironmentVariable("KARBIN_STATUS_LOG");
  if (file.isEmpty() || !AForm) return;
  AForm->OnStatus = [file](const QString& AText) {
    QFile log(file);
    if (log.open(QIODevice::Append)) log.write(AText.toUtf8() + '\n');
  };
}

}  // namespace

int main(int argc, char* argv[]) {
  // The application object takes its own options out of argv.
  const std::vector<char*> arguments(argv, argv + argc + 1);
  QApplication application(argc, argv);
  QApplication::setStyle(new TWholeFrameStyle);
  FitScaleToScreen(QSize(TFormQXMain::kClientWidth, TFormQXMain::kClientHeight), arguments.data());
  InstallAccessFactory();
  // The application's title; the window's own caption is what the task bar
  // shows.
  QApplication::setApplicationName(QStringLiteral("Karbin"));
  LoadMessageBoxLibrary();
  TKarbinCommand command;
  command.Execute();
  if (!command.Started()) return command.HandOverExitCode();
  LogStatusLines(command.Form());
  // A signal or the session's end leaves as a close does, so that the
  // download's resume record is as a normal exit leaves it; the event loops
  // of a question that is open end too.
  bool ending = false;
  const auto endNow = [form = command.Form(), &ending] {
    if (std::exchange(ending, true)) return;
    form->EndNow();
    QCoreApplication::exit(0);
  };
  const TQuitRequests quitRequests(endNow, endNow);
  return QApplication::exec();
}
