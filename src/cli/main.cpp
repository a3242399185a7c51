// quillo-cli: the cleaning engine without a window.
#include "cli/cli_app.h"
#include "platform/file_names.h"

#include <QCoreApplication>

#include <signal.h>

int main(int argc, char** argv) {
  // Decoded before Qt sees them, losslessly: a folder name that is not valid
  // UTF-8 must reach the scan as it is.
  QStringList args;
  for (int i = 1; i < argc; ++i) args.append(platform::NativeToText(argv[i]));
  // The event loop carries Ctrl-C to the running scan (the cleaners pump it).
  QCoreApplication app(argc, argv);
  // A file opened by someone else while a delete holds its lease signals
  // this process; ignored once here, the deletes need no call per file for it.
  ::signal(SIGIO, SIG_IGN);
  return RunCli(args);
}
