#pragma once

#include <QStringList>

// Exit codes of quillo-cli.
enum CliExitCode : int {
  kExitDone = 0,
  kExitFilesLeft = 1,
  kExitUsage = 2,
  kExitStopped = 130,  // 128 + SIGINT, as shells report an interrupted program
};

// Runs one command line (the arguments after the program name, as lossless
// text) and returns the exit code. Needs a QCoreApplication.
int RunCli(const QStringList& args);
